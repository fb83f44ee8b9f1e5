#include "ProcessGroupReaper.h"

#include "ProcessTable.h"

#include <QElapsedTimer>
#include <QThread>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Tells the watchdog that the groups are seen to, so it ends without killing anything.
constexpr pid_t StandDown = 0;
constexpr size_t MaxGroups = 64;
// The group's processes end at once on SIGKILL; the bound only keeps a stuck one from hanging the test.
constexpr int GoneTimeoutMs = 10000;

// The watchdog reads groups from the pipe until it closes, which happens when the test program
// ends in whatever way, and then kills them. It is started twice removed and in a session of its
// own, so it belongs to no one and no signal to the test's group reaches it. It calls only
// functions that are safe after a fork in a program with threads.
[[noreturn]] void Watch(int pipe)
{
    ::setsid();
    ::dup2(pipe, 3);
    // It holds no file of the test, nor the runner's output, which a runner may wait on.
    ::close_range(4, ~0U, 0);
    const int null = ::open("/dev/null", O_RDWR);
    for (int stream = STDIN_FILENO; stream <= STDERR_FILENO; ++stream)
        ::dup2(null, stream);
    pid_t groups[MaxGroups];
    size_t count = 0;
    unsigned char word[sizeof(pid_t)];
    size_t filled = 0;
    for (;;) {
        const ssize_t got = ::read(3, word + filled, sizeof word - filled);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        filled += static_cast<size_t>(got);
        if (filled < sizeof word)
            continue;
        filled = 0;
        pid_t group;
        std::memcpy(&group, word, sizeof group);
        if (group == StandDown)
            ::_exit(0);
        if (count < MaxGroups)
            groups[count++] = group;
    }
    for (size_t i = 0; i < count; ++i)
        ::kill(-groups[i], SIGKILL);
    ::_exit(0);
}

int StartWatchdog()
{
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0)
        return -1;
    const pid_t child = ::fork();
    if (child == 0) {
        if (::fork() != 0)
            ::_exit(0);
        Watch(ends[0]);
    }
    ::close(ends[0]);
    if (child < 0) {
        ::close(ends[1]);
        return -1;
    }
    ::waitpid(child, nullptr, 0);
    return ends[1];
}

void Tell(int watchdog, pid_t group)
{
    if (watchdog >= 0)
        (void)!::write(watchdog, &group, sizeof group);
}

}

ProcessGroupReaper::ProcessGroupReaper()
    : m_watchdog(StartWatchdog())
{
}

ProcessGroupReaper::~ProcessGroupReaper()
{
    for (const pid_t group : m_groups)
        ::kill(-group, SIGKILL);
    // Gone before the test goes on, so their files can be removed and nothing runs into the next test.
    QElapsedTimer clock;
    clock.start();
    for (const pid_t group : m_groups) {
        while (!ProcessTable::Members(group).empty() && clock.elapsed() < GoneTimeoutMs)
            QThread::msleep(5);
    }
    Tell(m_watchdog, StandDown);
    if (m_watchdog >= 0)
        ::close(m_watchdog);
}

void ProcessGroupReaper::Add(pid_t group)
{
    if (group <= 1)
        return;
    m_groups.push_back(group);
    Tell(m_watchdog, group);
}
