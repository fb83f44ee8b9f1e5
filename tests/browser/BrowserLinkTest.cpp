#include "BrowserTestFixture.h"

#include "ChromiumLauncher.h"
#include "DevToolsConnection.h"
#include "LocalSocketAddress.h"
#include "ProcessGroupReaper.h"
#include "ProcessTable.h"
#include "RuntimeError.h"
#include "ScopedEnvironment.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QScopeGuard>
#include <QSet>
#include <QTemporaryDir>
#include <QTimer>
#include <csignal>
#include <cstring>
#include <grp.h>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A call on a page ended by the loss of the link, not by its bound, fails because its document went with it.
const QString DocumentGone = QStringLiteral("The document is no longer shown");

QString LinkOf(const HeadlessChromium& chromium)
{
    return ChromiumLauncher::LinkPath(chromium.Options().ProfileFolder());
}

pid_t KeeperOf(const HeadlessChromium& chromium)
{
    return static_cast<pid_t>(chromium.browser().ProcessId());
}

// The browser's own process, as the browser tells it.
pid_t BrowserProcessOf(Browser& browser)
{
    const QJsonObject info = browser.Connection().Call(QStringLiteral("SystemInfo.getProcessInfo"));
    for (const QJsonValue process : info.value(QStringLiteral("processInfo")).toArray()) {
        if (process.toObject().value(QStringLiteral("type")).toString() == QLatin1String("browser"))
            return static_cast<pid_t>(process.toObject().value(QStringLiteral("id")).toInt());
    }
    return 0;
}

// What a call fails with once the link to the browser is gone.
bool IsLostLink(const QString& error)
{
    return error == QStringLiteral("The browser connection was lost") || error == QStringLiteral("The browser is not connected");
}

// The description of the error the work raises; empty when it raises none.
template <typename Work>
QString ErrorOf(Work&& work)
{
    try {
        work();
    } catch (const RuntimeError& error) {
        return error.Description();
    }
    return {};
}

// The socket inodes that the processes of the group hold.
QSet<QString> SocketsOf(pid_t group)
{
    QSet<QString> sockets;
    for (const pid_t process : ProcessTable::Members(group)) {
        const QString folder = QStringLiteral("/proc/%1/fd").arg(process);
        for (const QString& descriptor : QDir(folder).entryList(QDir::System | QDir::NoDotAndDotDot)) {
            char target[64] = {};
            const QByteArray path = QFile::encodeName(folder + QLatin1Char('/') + descriptor);
            if (::readlink(path.constData(), target, sizeof target - 1) > 0 && std::strncmp(target, "socket:[", 8) == 0)
                sockets.insert(QString::fromLatin1(target + 8).chopped(1));
        }
    }
    return sockets;
}

// The inodes of every listening TCP socket of the machine.
QSet<QString> ListeningTcpSockets()
{
    QSet<QString> sockets;
    for (const QString& table : {QStringLiteral("/proc/net/tcp"), QStringLiteral("/proc/net/tcp6")}) {
        QFile file(table);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        file.readLine();
        while (!file.atEnd()) {
            const QList<QByteArray> fields = file.readLine().simplified().split(' ');
            // The state "0A" is LISTEN.
            if (fields.size() > 9 && fields.at(3) == "0A")
                sockets.insert(QString::fromLatin1(fields.at(9)));
        }
    }
    return sockets;
}

// Leaves a socket file at the path with nothing listening on it, as a program that ended does.
void LeaveDeadSocket(const QString& path)
{
    const sockaddr_un address = LocalSocketAddress(path);
    const int descriptor = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_EQ(::bind(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ::close(descriptor);
}

// What a process of another account gets when it tries the browser's link.
enum ProbeOutcome { Unreachable, Refused, Answered, ProbeFailed };

const char* NameOf(ProbeOutcome outcome)
{
    switch (outcome) {
    case Unreachable:
        return "cannot open the socket";
    case Refused:
        return "connected, then closed unanswered";
    case Answered:
        return "answered";
    case ProbeFailed:
        break;
    }
    return "the probe failed";
}

void PrintTo(ProbeOutcome outcome, std::ostream* out)
{
    *out << NameOf(outcome);
}

// Connects to the link as the account and asks the browser for its version. The probe runs in a
// child process, which calls only what is safe after a fork in a program with threads.
ProbeOutcome ProbeAs(const passwd& account, const QString& link)
{
    const sockaddr_un address = LocalSocketAddress(link);
    static const char Command[] = "{\"id\":1,\"method\":\"Browser.getVersion\"}";
    const uid_t uid = account.pw_uid;
    const gid_t gid = account.pw_gid;
    const pid_t child = ::fork();
    if (child == 0) {
        // A keeper that neither answers nor closes must not hang the test.
        ::alarm(20);
        if (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0)
            ::_exit(ProbeFailed);
        const int descriptor = ::socket(AF_UNIX, SOCK_STREAM, 0);
        if (::connect(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
            ::_exit(errno == EACCES ? Unreachable : ProbeFailed);
        // A socket closed unread tells the other end by a reset.
        const auto closed = [] { return errno == EPIPE || errno == ECONNRESET; };
        if (::send(descriptor, Command, sizeof Command, MSG_NOSIGNAL) != static_cast<ssize_t>(sizeof Command))
            ::_exit(closed() ? Refused : ProbeFailed);
        char byte;
        const ssize_t got = ::read(descriptor, &byte, 1);
        if (got < 0)
            ::_exit(closed() ? Refused : ProbeFailed);
        ::_exit(got == 0 ? Refused : Answered);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return ProbeFailed;
    return static_cast<ProbeOutcome>(WEXITSTATUS(status));
}

struct AccountCase {
    const char* name;
    // The folder and the socket opened to every account, so only the keeper's check of the user is left.
    bool openedToAll;
    ProbeOutcome expected;
};

void PrintTo(const AccountCase& probe, std::ostream* out)
{
    *out << probe.name;
}

class OtherAccountTest : public ::testing::TestWithParam<AccountCase> {};

// A browser on a page whose title takes three seconds to read, so a call can be caught running.
class LinkLossTest : public BrowserTestFixture {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Open(QStringLiteral("/slow-title.html")));
        QObject::connect(window.get(), &BrowserWindow::OnQuit, [this] { quit = true; });
        keeper = KeeperOf(chromium);
        browser = BrowserProcessOf(chromium.browser());
        ASSERT_GT(browser, 0);
        ASSERT_NE(browser, keeper);
    }

    // Kills the process while a call on the page runs: the call and the window end with the link.
    void KillDuringACall(pid_t process)
    {
        const HtmlDocument page = window->Document();
        QTimer::singleShot(300, [process] { ::kill(process, SIGKILL); });
        EXPECT_EQ(ErrorOf([&] { (void)page.title(); }), DocumentGone);
        EXPECT_TRUE(WaitFor([this] { return quit; }));
        EXPECT_FALSE(chromium.browser().IsConnected());
    }

    pid_t keeper = 0;
    pid_t browser = 0;
    bool quit = false;
};

}

TEST(BrowserLinkTest, TheLinkIsASocketOfTheOwnerAloneAndNoTcpPortOfTheBrowserListens)
{
    HeadlessChromium chromium;
    struct stat link {};
    ASSERT_EQ(::stat(QFile::encodeName(LinkOf(chromium)).constData(), &link), 0);
    EXPECT_TRUE(S_ISSOCK(link.st_mode));
    EXPECT_EQ(link.st_mode & 0777, 0600u);
    EXPECT_EQ(link.st_uid, ::geteuid());

    const pid_t group = ::getpgid(KeeperOf(chromium));
    const std::vector<pid_t> members = ProcessTable::Members(group);
    const pid_t browser = BrowserProcessOf(chromium.browser());
    ASSERT_NE(std::find(members.begin(), members.end(), browser), members.end());
    const QSet<QString> held = SocketsOf(group);
    ASSERT_FALSE(held.isEmpty());
    EXPECT_FALSE(held.intersects(ListeningTcpSockets()));
}

TEST_P(OtherAccountTest, AnotherAccountCannotReachTheBrowser)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can run a probe as another account";
    const passwd* nobody = ::getpwnam("nobody");
    if (!nobody)
        GTEST_SKIP() << "there is no account nobody";
    HeadlessChromium chromium;
    // With no program connected, the keeper would serve the first that comes.
    chromium.Disconnect();
    const QString link = LinkOf(chromium);
    const QByteArray profile = QFile::encodeName(chromium.Options().ProfileFolder());
    const QByteArray temporary = QFile::encodeName(QFileInfo(chromium.Options().ProfileFolder()).path());
    if (GetParam().openedToAll) {
        ASSERT_EQ(::chmod(temporary.constData(), 0711), 0);
        ASSERT_EQ(::chmod(profile.constData(), 0711), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(link).constData(), 0666), 0);
    }
    const auto restore = qScopeGuard([&] {
        ::chmod(temporary.constData(), 0700);
        ::chmod(profile.constData(), 0700);
        ::chmod(QFile::encodeName(link).constData(), 0600);
    });

    EXPECT_EQ(ProbeAs(*nobody, link), GetParam().expected);
    // The owner's program still attaches after the probe.
    chromium.Connect();
    EXPECT_EQ(chromium.browser().ProcessId(), 0);
    EXPECT_FALSE(chromium.browser().Windows().empty());
}

INSTANTIATE_TEST_SUITE_P(Probes, OtherAccountTest,
                         ::testing::Values(AccountCase{"ThroughTheOwnerOnlyFolder", false, Unreachable},
                                           AccountCase{"WithTheFolderOpenedToAll", true, Refused}),
                         [](const ::testing::TestParamInfo<AccountCase>& info) { return info.param.name; });

TEST(BrowserLinkTest, ServesOneProgramAtATime)
{
    HeadlessChromium chromium;
    DevToolsConnection second(5000);
    ASSERT_EQ(second.Open(LinkOf(chromium)), DevToolsConnection::OpenResult::Opened);
    EXPECT_FALSE(ErrorOf([&] { second.Call(QStringLiteral("Browser.getVersion")); }).isEmpty());
    EXPECT_FALSE(second.IsOpen());
    // The program that holds the link goes on undisturbed.
    EXPECT_TRUE(chromium.browser().IsConnected());
    EXPECT_FALSE(chromium.browser().Windows().empty());
}

TEST(BrowserLinkTest, AProgramThatLeavesTakesItsSessionsWithIt)
{
    FakeSiteServer site(QStringLiteral(QUILMO_TEST_SITES "/common"));
    HeadlessChromium chromium;
    std::unique_ptr<BrowserWindow> window = chromium.browser().NewWindow();
    window->Navigate(site.Url(QStringLiteral("/target.html")));
    ASSERT_TRUE(WaitFor([&] { return !window->Busy() && window->ReadyState() == 4; }));
    window.reset();
    chromium.Disconnect();

    // A page left attached would stay paused on every new frame or window it opens.
    DevToolsConnection next(5000);
    ASSERT_EQ(next.Open(LinkOf(chromium)), DevToolsConnection::OpenResult::Opened);
    const QJsonObject targets = next.Call(QStringLiteral("Target.getTargets"));
    int pages = 0;
    for (const QJsonValue value : targets.value(QStringLiteral("targetInfos")).toArray()) {
        const QJsonObject target = value.toObject();
        if (target.value(QStringLiteral("type")).toString() != QLatin1String("page"))
            continue;
        ++pages;
        EXPECT_FALSE(target.value(QStringLiteral("attached")).toBool()) << target.value(QStringLiteral("url")).toString().toStdString();
    }
    EXPECT_GE(pages, 1);
}

TEST(BrowserLinkTest, TheProgramsExitLeavesBrowserAndKeeperRunningAndANewStartFindsTheWindow)
{
    FakeSiteServer site(QStringLiteral(QUILMO_TEST_SITES "/common"));
    QTemporaryDir folder;
    ProcessGroupReaper reaper;
    const QString profile = folder.path() + QStringLiteral("/profile");
    const QString address = site.Url(QStringLiteral("/target.html"));
    QProcess program;
    // The browser outlives the program: its temporary files go with this test's folder.
    const ScopedEnvironment tmp("TMPDIR", QFile::encodeName(folder.path()));
    program.start(QStringLiteral(BROWSER_TEST_PROGRAM), {QStringLiteral("open"), profile, address});
    ASSERT_TRUE(program.waitForFinished(60000));
    const pid_t keeper = static_cast<pid_t>(program.readAllStandardOutput().trimmed().toInt());
    ASSERT_GT(keeper, 0);
    reaper.Add(::getpgid(keeper));
    ASSERT_EQ(program.exitStatus(), QProcess::NormalExit);
    ASSERT_EQ(program.exitCode(), 0);

    EXPECT_TRUE(ProcessTable::Alive(keeper));
    HeadlessChromium chromium(profile);
    EXPECT_EQ(chromium.browser().ProcessId(), 0);
    const std::vector<WindowEntry> entries = chromium.browser().Windows();
    const auto found = std::find_if(entries.begin(), entries.end(),
                                    [&](const WindowEntry& entry) { return entry.url == address; });
    ASSERT_NE(found, entries.end());
    EXPECT_EQ(chromium.browser().Bind(*found)->Document().title(), QStringLiteral("目的のページ"));
}

TEST_F(LinkLossTest, BrowserKilledByItsPidEndsThePendingCallAndTheKeeper)
{
    KillDuringACall(browser);
    EXPECT_TRUE(WaitFor([&] { return !ProcessTable::Alive(keeper); }));
    // The keeper took its socket along, so the next start does not try a dead one.
    EXPECT_FALSE(QFileInfo::exists(LinkOf(chromium)));
}

TEST_F(LinkLossTest, KeeperKilledByItsPidIsNoticedAsALostLinkAndANewStartReplacesIt)
{
    KillDuringACall(keeper);
    // Its pipe gone, the browser ends as well, and leaves the profile free for a new one.
    EXPECT_TRUE(WaitFor([&] { return !ProcessTable::Alive(browser); }));
    ASSERT_TRUE(QFileInfo::exists(LinkOf(chromium)));

    chromium.Connect();
    EXPECT_GT(chromium.browser().ProcessId(), 0);
    EXPECT_NE(chromium.browser().ProcessId(), keeper);
    const std::unique_ptr<BrowserWindow> again = chromium.browser().NewWindow();
    again->Navigate(site.Url(QStringLiteral("/target.html")));
    ASSERT_TRUE(WaitFor([&] { return !again->Busy() && again->ReadyState() == 4; }));
    EXPECT_EQ(again->Document().title(), QStringLiteral("目的のページ"));
}

TEST(BrowserLinkTest, ASocketFileWithNoKeeperIsReplacedByANewBrowser)
{
    QTemporaryDir folder;
    const QString profile = folder.path() + QStringLiteral("/profile");
    ChromiumLauncher::PrepareProfile(profile);
    LeaveDeadSocket(ChromiumLauncher::LinkPath(profile));
    HeadlessChromium chromium(profile);
    EXPECT_GT(chromium.browser().ProcessId(), 0);
    EXPECT_FALSE(chromium.browser().Windows().empty());
}

TEST(BrowserLinkTest, ReleasingAnOldBrowserKeepsTheEntryOfTheNewerOne)
{
    HeadlessChromium chromium;
    std::shared_ptr<Browser> old = chromium.Shared();
    ::kill(-::getpgid(KeeperOf(chromium)), SIGKILL);
    ASSERT_TRUE(WaitFor([&] { return !old->IsConnected(); }));
    chromium.Connect();
    const std::shared_ptr<Browser> newer = chromium.Shared();
    ASSERT_NE(newer, old);

    old.reset();
    // A second connection would be refused: the keeper serves the one the program holds.
    EXPECT_EQ(Browser::Connect(chromium.Options()), newer);
}

TEST(BrowserLinkTest, ASecondProgramWhileTheFirstHoldsTheLinkFailsWithALostLinkAndEndsNormally)
{
    FakeSiteServer site(QStringLiteral(QUILMO_TEST_SITES "/common"));
    HeadlessChromium chromium;
    const QString profile = chromium.Options().ProfileFolder();
    // The keeper turns the second program away at once; its first command may meet the closed socket while it is written.
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE(round);
        QProcess second;
        second.start(QStringLiteral(BROWSER_TEST_PROGRAM),
                     {QStringLiteral("open"), profile, site.Url(QStringLiteral("/target.html"))});
        ASSERT_TRUE(second.waitForFinished(60000));
        EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(second.exitCode(), 3);
        EXPECT_TRUE(IsLostLink(QString::fromUtf8(second.readAllStandardError()).trimmed()));
    }
    EXPECT_TRUE(chromium.browser().IsConnected());
    EXPECT_FALSE(chromium.browser().Windows().empty());
}

// The keeper killed at a different call of a stream each round: every call from there on fails
// at once, and a start right after it, while the old browser may still be ending, gets a new browser.
TEST(BrowserLinkTest, KeeperKilledDuringAStreamOfCallsFailsEveryCallAtOnceAndTheNextStartWorks)
{
    HeadlessChromium chromium;
    constexpr int Rounds = 30;
    constexpr int Calls = 12;
    for (int round = 0; round < Rounds; ++round) {
        SCOPED_TRACE(round);
        Browser& browser = chromium.browser();
        const pid_t keeper = KeeperOf(chromium);
        const int killAt = round % Calls;
        // Every other round the next command is written only once the keeper is gone, so it meets the closed socket.
        const bool writeToTheClosedSocket = round % 2 == 0;
        QElapsedTimer clock;
        int failed = 0;
        for (int call = 0; call < Calls; ++call) {
            if (call == killAt) {
                ASSERT_EQ(::kill(keeper, SIGKILL), 0);
                if (writeToTheClosedSocket) {
                    ASSERT_TRUE(WaitFor([&] { return !ProcessTable::Alive(keeper); }));
                }
                clock.start();
            }
            const QString error = ErrorOf([&] { (void)browser.Windows(); });
            if (call < killAt) {
                EXPECT_EQ(error, QString());
            } else if (!error.isEmpty()) {
                EXPECT_TRUE(IsLostLink(error)) << error.toStdString();
                ++failed;
            }
        }
        EXPECT_GT(failed, 0);
        EXPECT_FALSE(browser.IsConnected());
        // Far below one call's bound: a call that waited for its reply would take ten seconds.
        EXPECT_LT(clock.elapsed(), chromium.Options().callTimeoutMs);

        chromium.Connect();
        EXPECT_NE(chromium.browser().ProcessId(), keeper);
        EXPECT_EQ(ErrorOf([&] { (void)chromium.browser().Windows(); }), QString());
    }
}
