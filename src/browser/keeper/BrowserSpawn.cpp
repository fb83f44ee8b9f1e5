/*
 * Launches a child process that talks to its parent over a single two-way socket pair. One end is
 * duplicated onto both descriptors the child uses, and the other is returned to the caller. Scope
 * guards close whatever a failed step leaves open, so the caller owns a descriptor only on
 * success.
 */
#include "BrowserSpawn.h"

#include <QFile>
#include <QScopeGuard>
#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int CommandDescriptor = 3;
constexpr int ReplyDescriptor = 4;

// A spawn setting of the C library, set up and torn down with its scope.
template <typename Value, int (*Init)(Value*), int (*Destroy)(Value*)>
class SpawnSetting {
public:
    SpawnSetting() { Init(&m_value); }
    ~SpawnSetting() { Destroy(&m_value); }
    SpawnSetting(const SpawnSetting&) = delete;
    SpawnSetting& operator=(const SpawnSetting&) = delete;
    Value* get() { return &m_value; }

private:
    Value m_value;
};

using SpawnActions = SpawnSetting<posix_spawn_file_actions_t, ::posix_spawn_file_actions_init,
                                  ::posix_spawn_file_actions_destroy>;
using SpawnAttributes = SpawnSetting<posix_spawnattr_t, ::posix_spawnattr_init, ::posix_spawnattr_destroy>;

}

namespace BrowserSpawn {

int Start(const QString& program, const QStringList& arguments, pid_t& processId)
{
    // If the pair comes out as 3 and 4, the browser's end moves to 5 or higher, and the child's
    // copies then replace 3 and 4 in the child alone.
    int ends[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
        return -1;
    auto closeKeeperEnd = qScopeGuard([&] { ::close(ends[0]); });
    // Above the descriptors the browser gets, so that placing one cannot overwrite the other.
    const int browserEnd = ::fcntl(ends[1], F_DUPFD_CLOEXEC, ReplyDescriptor + 1);
    ::close(ends[1]);
    if (browserEnd < 0)
        return -1;
    // This also runs on success: with the parent's copy gone, the returned end reads end-of-file
    // once the browser's side closes.
    const auto closeBrowserEnd = qScopeGuard([&] { ::close(browserEnd); });

    // The child carries these out in the order added. The duplicates on 3 and 4 lose close-on-exec
    // and survive, while the original descriptor closes at exec.
    SpawnActions actions;
    ::posix_spawn_file_actions_addopen(actions.get(), STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    // The browser's own diagnostics are not the program's; they go nowhere.
    ::posix_spawn_file_actions_addopen(actions.get(), STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    ::posix_spawn_file_actions_addopen(actions.get(), STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    ::posix_spawn_file_actions_adddup2(actions.get(), browserEnd, CommandDescriptor);
    ::posix_spawn_file_actions_adddup2(actions.get(), browserEnd, ReplyDescriptor);
    // The keeper ignores broken pipes; the browser gets the usual handling back.
    SpawnAttributes attributes;
    sigset_t defaults;
    ::sigemptyset(&defaults);
    ::sigaddset(&defaults, SIGPIPE);
    ::posix_spawnattr_setsigdefault(attributes.get(), &defaults);
    ::posix_spawnattr_setflags(attributes.get(), POSIX_SPAWN_SETSIGDEF);

    std::vector<QByteArray> words{QFile::encodeName(program)};
    for (const QString& argument : arguments)
        words.push_back(argument.toLocal8Bit());
    // These pointers reach into the buffers of words, so words must be complete first and stay
    // unchanged until the spawn returns.
    std::vector<char*> argv;
    for (QByteArray& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    // No PATH search takes place here, so the program must be given as a path.
    if (::posix_spawn(&processId, argv.front(), actions.get(), attributes.get(), argv.data(), environ) != 0)
        return -1;
    closeKeeperEnd.dismiss();
    return ends[0];
}

}
