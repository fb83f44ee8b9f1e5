#include "ChromiumLauncher.h"
#include "HeadlessChromium.h"
#include "LocalSocketAddress.h"
#include "ProcessTable.h"
#include "QStringPrinter.h"
#include "Runtime.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QElapsedTimer>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr qint64 MiB = 1024 * 1024;

struct FrameCase {
    const char* name;
    qint64 bytes;
    // Whether the frame ends with its NUL byte.
    bool terminated;
};

void PrintTo(const FrameCase& frame, std::ostream* out)
{
    *out << frame.name;
}

class KeeperFrameTest : public ::testing::TestWithParam<FrameCase> {};

// Connects to the link as a client of the same user and sends the frame in pieces. True when the
// keeper closes the connection, while the frame is on its way or after.
bool DroppedWhileSending(const QString& link, const FrameCase& frame)
{
    const sockaddr_un address = LocalSocketAddress(link);
    const int descriptor = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const auto close = qScopeGuard([&] { ::close(descriptor); });
    if (::connect(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        return false;
    // A keeper that neither reads nor closes must not hang the test.
    const timeval bound{20, 0};
    ::setsockopt(descriptor, SOL_SOCKET, SO_SNDTIMEO, &bound, sizeof bound);
    ::setsockopt(descriptor, SOL_SOCKET, SO_RCVTIMEO, &bound, sizeof bound);
    const auto closed = [] { return errno == EPIPE || errno == ECONNRESET; };
    const QByteArray piece(MiB, 'x');
    for (qint64 sent = 0; sent < frame.bytes;) {
        const ssize_t written =
            ::send(descriptor, piece.constData(), std::min<qint64>(piece.size(), frame.bytes - sent), MSG_NOSIGNAL);
        if (written < 0)
            return closed();
        sent += written;
    }
    if (frame.terminated && ::send(descriptor, "", 1, MSG_NOSIGNAL) != 1)
        return closed();
    char byte;
    const ssize_t got = ::read(descriptor, &byte, 1);
    return got == 0 || (got < 0 && closed());
}

}

TEST_P(KeeperFrameTest, AFrameNoBrowserTakesDropsItsSenderAndTheBrowserStaysReachable)
{
    HeadlessChromium chromium;
    const qint64 keeper = chromium.browser().ProcessId();
    // With no program connected, the keeper serves the first that comes.
    chromium.Disconnect();
    EXPECT_TRUE(DroppedWhileSending(ChromiumLauncher::LinkPath(chromium.Options().ProfileFolder()), GetParam()));
    EXPECT_TRUE(ProcessTable::Alive(static_cast<pid_t>(keeper)));

    // The next program reaches the same browser, not a new one.
    chromium.Connect();
    EXPECT_EQ(chromium.browser().ProcessId(), 0);
    EXPECT_FALSE(chromium.browser().Windows().empty());
}

// Chromium closes its pipe on a frame of about 100 MiB; an unterminated frame would otherwise be held whole.
INSTANTIATE_TEST_SUITE_P(Frames, KeeperFrameTest,
                         ::testing::Values(FrameCase{"LargerThanTheBrowserTakes", 101 * MiB, true},
                                           FrameCase{"NeverTerminated", 96 * MiB, false}),
                         [](const ::testing::TestParamInfo<FrameCase>& info) { return info.param.name; });

// A client of the same user that asks for more than a program could take and reads none of it.
TEST(BrowserKeeperTest, AClientThatStopsReadingIsDroppedAndTheBrowserStaysReachable)
{
    HeadlessChromium chromium;
    const qint64 keeper = chromium.browser().ProcessId();
    chromium.Disconnect();
    const sockaddr_un address = LocalSocketAddress(ChromiumLauncher::LinkPath(chromium.Options().ProfileFolder()));
    const int descriptor = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const auto close = qScopeGuard([&] { ::close(descriptor); });
    ASSERT_EQ(::connect(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    // Every histogram of the browser, asked for again and again: far more than the keeper holds for one program.
    static const char Ask[] = "{\"id\":1,\"method\":\"Browser.getHistograms\"}";
    QElapsedTimer clock;
    clock.start();
    bool dropped = false;
    while (!dropped && clock.elapsed() < 20000) {
        dropped = ::send(descriptor, Ask, sizeof Ask, MSG_NOSIGNAL) < 0 && (errno == EPIPE || errno == ECONNRESET);
        Runtime::Sleep(2);
    }
    EXPECT_TRUE(dropped);
    EXPECT_TRUE(ProcessTable::Alive(static_cast<pid_t>(keeper)));

    chromium.Connect();
    EXPECT_EQ(chromium.browser().ProcessId(), 0);
    EXPECT_FALSE(chromium.browser().Windows().empty());
}

TEST(BrowserKeeperTest, ABrowserThatClosesItsPipeIsEndedWithTheKeeperAndTheNextStartWorks)
{
    QTemporaryDir folder;
    const QString profile = folder.path() + QStringLiteral("/profile");
    ChromiumLauncher::PrepareProfile(profile);
    const QString link = ChromiumLauncher::LinkPath(profile);
    const QString pidFile = folder.path() + QStringLiteral("/browser.pid");
    // A browser that answers the keeper's first command, then closes its pipe and runs on.
    const QString browser = QStringLiteral(
        "echo $$ > \"$0\"; IFS= read -r -d '' command <&3; printf '{\"id\":-1,\"result\":{}}\\0' >&4; "
        "exec 3<&- 4>&-; exec sleep 600");
    QProcess keeper;
    keeper.start(QStringLiteral(QUILMO_KEEPER),
                 {link, QStringLiteral("/bin/bash"), QStringLiteral("-c"), browser, pidFile});
    pid_t browserProcess = 0;
    const auto endBrowser = qScopeGuard([&] {
        if (browserProcess > 0)
            ::kill(browserProcess, SIGKILL);
    });
    ASSERT_TRUE(WaitFor([&] {
        QFile file(pidFile);
        browserProcess = file.open(QIODevice::ReadOnly) ? static_cast<pid_t>(file.readAll().trimmed().toInt()) : 0;
        return browserProcess > 0;
    }));

    EXPECT_TRUE(keeper.waitForFinished(15000));
    EXPECT_TRUE(WaitFor([&] { return !ProcessTable::Alive(browserProcess); }));
    EXPECT_FALSE(QFileInfo::exists(link));

    HeadlessChromium chromium(profile);
    EXPECT_GT(chromium.browser().ProcessId(), 0);
    EXPECT_FALSE(chromium.browser().Windows().empty());
}
