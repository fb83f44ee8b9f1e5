/*
 * Tests a launcher that hands addresses and documents to the desktop, starts program lines as
 * processes with or without waiting, and tells whether the program's data folder is
 * write-protected. DesktopRecorder catches what would be opened, while programs really run and are
 * recognised in /proc by their arguments. Relative names are resolved in the TempAppFolder that a
 * test creates first. ShellX reports a failed start as false, but errors while searching the line
 * for the program are thrown as RuntimeError.
 */
#include "DesktopRecorder.h"
#include "MsgBoxResponder.h"
#include "RuntimeError.h"
#include "ScopedEnvironment.h"
#include "TempAppFolder.h"
#include "clsShell.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// The id of the running process whose arguments after the program name are these; 0 for none.
pid_t FindProcess(const QList<QByteArray>& arguments)
{
    // Builds the arguments as /proc shows them, each closed by NUL, so that the comparison is
    // exact: 0.317 does not match 0.3171.
    QByteArray tail;
    for (const QByteArray& argument : arguments)
        tail += argument + '\0';
    for (const QString& name : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        // Folders such as /proc/sys have no such file, and a process may end during the loop; both
        // fail to open and are passed over.
        QFile file(QStringLiteral("/proc/") + name + QStringLiteral("/cmdline"));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QByteArray line = file.readAll();
        // Kernel threads and ended processes not yet collected have an empty line, so no NUL is
        // found and they do not match.
        const qsizetype programEnd = line.indexOf('\0');
        if (programEnd > 0 && line.mid(programEnd + 1) == tail)
            return static_cast<pid_t>(name.toInt());
    }
    return 0;
}

// Ends the running process with these arguments; false when there is none.
bool EndProcess(const QList<QByteArray>& arguments)
{
    const pid_t running = FindProcess(arguments);
    // The test for 0 matters: kill with id 0 would signal the whole process group, this test
    // included.
    return running != 0 && ::kill(running, SIGTERM) == 0;
}

// A program that writes each of its arguments on a line of "args.txt" beside itself.
void WriteRecorder(const TempAppFolder& folder, const QString& relative)
{
    folder.Write(relative, "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$(dirname \"$0\")/args.txt\"\n");
    // Without the execute bit the system would refuse to start the script.
    QFile::setPermissions(folder.File(relative), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}
}

TEST(clsShell, AddressesOpenAsTheyAreWithTheDesktopHandler)
{
    const TempAppFolder folder;
    for (const char* address : {"https://example.test/help/manual.html?page=1", "mailto:support@example.test"}) {
        // A new recorder for every address, so the count of one belongs to this call.
        DesktopRecorder desktop;
        EXPECT_TRUE(clsShell().ShellX(QString::fromLatin1(address), 1, false)) << address;
        ASSERT_EQ(desktop.opened.size(), 1) << address;
        EXPECT_EQ(desktop.opened.first().toString(), QString::fromLatin1(address));
    }
}

TEST(clsShell, DocumentsUnderTheProgramFolderOpenWithTheDesktopHandler)
{
    const TempAppFolder folder;
    folder.Write(QStringLiteral("manual.pdf"), "%PDF");
    // The blanks are part of this name: the line must open as one document and not be split into
    // program and argument.
    folder.Write(QStringLiteral("my docs/read me.txt"), "text");
    for (const char* document : {"manual.pdf", "my docs/read me.txt"}) {
        DesktopRecorder desktop;
        EXPECT_TRUE(clsShell().ShellX(QString::fromUtf8(document), 1, false)) << document;
        ASSERT_EQ(desktop.opened.size(), 1) << document;
        EXPECT_EQ(desktop.opened.first(), QUrl::fromLocalFile(folder.File(QString::fromUtf8(document))));
    }
}

TEST(clsShell, ProgramIsTheShortestPrefixNamingAFile)
{
    const TempAppFolder folder;
    WriteRecorder(folder, QStringLiteral("my tools/record"));
    // Prefixes are tried from blank to blank: "my" is no file, "my tools/record" is, and the rest
    // becomes arguments. Quotes hold two words together, and since no shell takes part, $HOME;x
    // arrives unchanged. Waiting ensures that args.txt is complete before it is read.
    EXPECT_TRUE(clsShell().ShellX(QStringLiteral("my tools/record first \"second word\" $HOME;x"), 1, true));
    EXPECT_EQ(folder.Read(QStringLiteral("my tools/args.txt")), QByteArray("first\nsecond word\n$HOME;x\n"));
}

TEST(clsShell, WaitRunsWindowMessagesUntilTheProgramEnds)
{
    const TempAppFolder folder;
    bool messagesRan = false;
    // The timer can fire only while an event loop runs, so the flag shows that the wait handles
    // events.
    QTimer::singleShot(0, [&] { messagesRan = true; });
    EXPECT_TRUE(clsShell().ShellX(QStringLiteral("/bin/sleep 0.317"), 1, true));
    EXPECT_TRUE(messagesRan);
    // The odd duration identifies this very process; finding none shows that the call returned
    // after its end.
    EXPECT_EQ(FindProcess({"0.317"}), 0);
}

TEST(clsShell, StopEndsTheWaitAndLeavesTheProgramRunning)
{
    const TempAppFolder folder;
    clsShell shell;
    // Stop is called from inside the wait, on the same object. The program sleeps for 30 seconds,
    // so an early return can only come from here, and it still counts as success.
    QTimer::singleShot(200, [&] { shell.Stop(); });
    EXPECT_TRUE(shell.ShellX(QStringLiteral("/bin/sleep 30.271"), 1, true));
    // Proves that the program was still running and also removes it.
    EXPECT_TRUE(EndProcess({"30.271"}));
}

TEST(clsShell, WithoutWaitReturnsWhileTheProgramRuns)
{
    const TempAppFolder folder;
    EXPECT_TRUE(clsShell().ShellX(QStringLiteral("/bin/sleep 30.293"), 1, false));
    EXPECT_TRUE(EndProcess({"30.293"}));
}

TEST(clsShell, WholeLineStartsWhenNoPrefixIsAFile)
{
    const TempAppFolder folder;
    DesktopRecorder desktop;
    struct Case {
        const char* line;
        bool started;
    };
    // A leading blank hides every prefix, so the line runs as a whole; a name is looked up on the search path.
    for (const Case& c : {Case{" /bin/true", true}, Case{"true --quiet", true}, Case{"/nonexistent/program arg", false},
                          Case{"no-such-program-of-quilmo", false}, Case{"", false}})
        EXPECT_EQ(clsShell().ShellX(QString::fromLatin1(c.line), 1, true), c.started) << c.line;
    // A line that cannot be started is not passed to the desktop as a document either.
    EXPECT_TRUE(desktop.opened.isEmpty());
}

TEST(clsShell, ProgramSearchErrorsReachTheCaller)
{
    const TempAppFolder folder;
    struct Case {
        QString line;
        int32_t number;
    };
    // Blank positions end at 32,767; a name holding NUL is no file name at all.
    for (const Case& c : {Case{QString(32767, QLatin1Char('a')) + QStringLiteral(" b"), RuntimeError::Overflow},
                          Case{QStringLiteral("/bin/tr") + QChar(0) + QStringLiteral("ue x"), RuntimeError::BadFileName}}) {
        try {
            clsShell().ShellX(c.line, 1, false);
            // Records the failure without leaving the test, so the second case still runs.
            ADD_FAILURE() << "no error " << c.number;
        } catch (const RuntimeError& error) {
            EXPECT_EQ(error.Number(), c.number);
        }
    }
    // One character fewer puts the blank at position 32,767, the last one allowed, so the line
    // merely fails to start.
    EXPECT_FALSE(clsShell().ShellX(QString(32766, QLatin1Char('a')) + QStringLiteral(" b"), 1, false));
}

TEST(clsShell, WritableProgramFolderIsNoVirtualstore)
{
    const TempAppFolder folder;
    MsgBoxResponder boxes;
    const clsShell shell;
    EXPECT_FALSE(shell.IsVirtualstore());
    // The answer is the reverse of IsVirtualstore: true means that the program may go on.
    EXPECT_TRUE(shell.CheckVirtualstoreAdmin());
    EXPECT_EQ(boxes.Count(), 0u);
}

// Installed read-only, the program works in the user's data folder, and that is the folder the check tests.
TEST(clsShell, TheCheckTestsTheUsersDataFolder)
{
    QTemporaryDir dataHome;
    // Redirects the data folder for this test; no program folder is set up here, so the quilmo
    // folder below it is the one examined.
    const ScopedEnvironment environment("XDG_DATA_HOME", QFile::encodeName(dataHome.path()));
    ASSERT_TRUE(QDir().mkdir(dataHome.filePath(QStringLiteral("quilmo"))));
    MsgBoxResponder boxes;
    const clsShell shell;
    EXPECT_FALSE(shell.IsVirtualstore());
    const QByteArray folder = QFile::encodeName(dataHome.filePath(QStringLiteral("quilmo")));
    ::chmod(folder.constData(), 0500);
    // The folder has just lost its write permission, which does not bind root, so the expected
    // answer depends on the user. The same object gives a new answer, so the state is read on each
    // call.
    EXPECT_EQ(shell.IsVirtualstore(), ::geteuid() != 0);
    ::chmod(folder.constData(), 0700);
    EXPECT_EQ(boxes.Count(), 0u);
}

// Root may write to any folder, so only an ordinary user finds a read-only program folder protected.
TEST(clsShell, ReadOnlyProgramFolderWarnsAnOrdinaryUser)
{
    const TempAppFolder folder;
    ::chmod(QFile::encodeName(folder.Path()).constData(), 0555);
    MsgBoxResponder boxes;
    const clsShell shell;
    const bool ordinaryUser = ::geteuid() != 0;
    EXPECT_EQ(shell.IsVirtualstore(), ordinaryUser);
    // Only this call shows the box; IsVirtualstore just answers, which is why the count below is
    // one.
    EXPECT_EQ(shell.CheckVirtualstoreAdmin(), !ordinaryUser);
    if (ordinaryUser) {
        ASSERT_EQ(boxes.Count(), 1u);
        EXPECT_EQ(boxes.Last().text, QStringLiteral("Virtualstore対象フォルダでは一般権限で実行できません。\r\n"
                                                     "アプリケーションを終了させ管理者として実行して下さい。"));
        EXPECT_EQ(boxes.Last().style, 48);
        EXPECT_EQ(boxes.Last().title, QStringLiteral("管理権限不足エラー"));
    } else {
        EXPECT_EQ(boxes.Count(), 0u);
    }
    ::chmod(QFile::encodeName(folder.Path()).constData(), 0755);
}
