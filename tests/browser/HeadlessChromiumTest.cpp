#include "HeadlessChromium.h"

#include "ProcessGroupReaper.h"
#include "ProcessTable.h"
#include "ScopedEnvironment.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>
#include <unistd.h>

// A test runner ends a timed-out test by signalling its whole process group; the browser the
// test started must not outlive it.
TEST(HeadlessChromiumTest, TheBrowserOfATestKilledWithItsProcessGroupIsKilledToo)
{
    QTemporaryDir folder;
    ProcessGroupReaper reaper;
    QProcess program;
    program.setChildProcessModifier([] { ::setpgid(0, 0); });
    // The killed program cannot remove its temporary files; they go with this test's folder.
    const ScopedEnvironment tmp("TMPDIR", QFile::encodeName(folder.path()));
    program.start(QStringLiteral(BROWSER_TEST_PROGRAM),
                  {QStringLiteral("hold"), folder.path() + QStringLiteral("/profile")});
    ASSERT_TRUE(program.waitForStarted());
    ASSERT_TRUE(WaitFor([&] { return program.canReadLine() || program.state() != QProcess::Running; }, 60000));
    const pid_t keeper = static_cast<pid_t>(program.readLine().trimmed().toInt());
    ASSERT_GT(keeper, 0);
    const pid_t group = ::getpgid(keeper);
    reaper.Add(group);
    ASSERT_FALSE(ProcessTable::Members(group).empty());

    ::kill(-static_cast<pid_t>(program.processId()), SIGKILL);
    ASSERT_TRUE(program.waitForFinished());
    EXPECT_TRUE(WaitFor([&] { return ProcessTable::Members(group).empty(); }, 20000));
}

// The browser's own temporary files go with the test's browser, though its processes are killed.
TEST(HeadlessChromiumTest, ATestsBrowserLeavesNoTemporaryFilesBehind)
{
    QTemporaryDir temp;
    {
        const ScopedEnvironment tmp("TMPDIR", QFile::encodeName(temp.path()));
        HeadlessChromium chromium;
        ASSERT_GT(chromium.browser().ProcessId(), 0);
    }
    EXPECT_TRUE(QDir(temp.path()).isEmpty()) << QDir(temp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).join(u' ').toStdString();
}
