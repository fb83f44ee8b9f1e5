#include "HeadlessChromium.h"

#include "ProcessGroupReaper.h"
#include "ProcessTable.h"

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
