/*
 * Takes the login and the driver's waits through their different endings: success, a system error,
 * a time-out, a closed window and a stop. Login and the steps block until their wait is over, so
 * whatever the user or the store does meanwhile must be hooked to a log line or a request before
 * the call. The endings are told apart by the return value, the last log lines and whether the
 * window still counts as open.
 */
#include "OfficialStoreFixture.h"

#include "Browser.h"
#include "Watch.h"

using namespace Lottery;

namespace {

class OfficialLoginTest : public OfficialStoreFixture {
protected:
    [[nodiscard]] size_t OpenPages() const { return chromium.browser().Windows().size(); }
};

TEST_F(OfficialLoginTest, NewWindowWaitsThroughAWrongPasswordUntilTheMemberMenu)
{
    WhenLogged(QStringLiteral("ログインの待機中..."),
               [this] { driver->Ie().LinkClick(QStringLiteral("パスワードを誤ってログイン")); });
    bool quit = false;
    QObject::connect(driver.get(), &SiteDriver::Quit, [&] { quit = true; });
    // The login page comes again; the second time the user gets it right.
    WhenLogged(QStringLiteral("ログインを表示"), [] {});
    // The hook before this one uses up the line's first appearance, which comes before the wait
    // starts; this one acts on the second, after the wrong password.
    WhenLogged(QStringLiteral("ログインを表示"), [this] { driver->LoginClick(); });
    ASSERT_TRUE(driver->Login(0, true));
    EXPECT_EQ(Lines(), (QStringList { QStringLiteral("オフィシャルにアクセス開始"), QStringLiteral("ログインを表示"),
                                      QStringLiteral("ログインの待機中..."), QStringLiteral("ログインを表示"),
                                      QStringLiteral("会員メニューを表示"), QStringLiteral("オフィシャルにログイン") }));
    EXPECT_TRUE(driver->IeOpen());
    EXPECT_FALSE(quit);
}

TEST_F(OfficialLoginTest, ASystemErrorEndsTheLoginWait)
{
    WhenLogged(QStringLiteral("ログインの待機中..."), [this] { driver->Ie().LinkClick(QStringLiteral("障害中にログイン")); });
    EXPECT_FALSE(driver->Login(0, true));
    // The wait is given up with a line of its own, yet the window stays open.
    EXPECT_EQ(Lines().mid(Lines().size() - 2),
              (QStringList { QStringLiteral("システムエラーを表示"), QStringLiteral("ログインの待機を解除") }));
    EXPECT_TRUE(driver->IeOpen());
}

TEST_F(OfficialLoginTest, AttachFindsTheOpenStoreWindowAndASecondLoginOpensAnotherWindow)
{
    ASSERT_TRUE(LoginAsUser());
    OfficialProbe second;
    second.Initialize(&messages, 10);
    int mark = Mark();
    // With false, Login attaches to a window that is already open; with true, as in LoginAsUser,
    // it opens a new one.
    ASSERT_TRUE(second.Login(0, false));
    EXPECT_EQ(LinesSince(mark), QStringList { QStringLiteral("オフィシャルに接続しました") });
    EXPECT_TRUE(second.IeOpen());
    // The attached window is the logged-in one: its member menu is there.
    EXPECT_TRUE(second.KujiSelect(0, KujiToto, KumiNone));

    const size_t before = OpenPages();
    ASSERT_TRUE(LoginAsUser());
    EXPECT_EQ(OpenPages(), before + 1);
}

TEST_F(OfficialLoginTest, AttachWithoutAStoreWindowSaysWhatToDo)
{
    EXPECT_FALSE(driver->Login(0, false));
    EXPECT_EQ(Lines(), (QStringList { QStringLiteral("オフィシャルが見つかりません"), QStringLiteral("IEでオフィシャルにログインして"),
                                      QStringLiteral("[IE 検索]を押して下さい") }));
    // Lines() leaves out the lead of each entry, so the raw item is read to see that this
    // continuation line is indented with blanks.
    EXPECT_EQ(messages.item(1)->text(), QStringLiteral("         IEでオフィシャルにログインして"));
    EXPECT_FALSE(driver->IeOpen());
}

TEST_F(OfficialLoginTest, AWaitTimesOutWithItsLine)
{
    ASSERT_TRUE(LoginAsUser());
    // Shortened only after the login, so just the step under test runs against one second.
    driver->Timeout(1);
    // The purchase page never answers.
    site.Delay(QStringLiteral("/dcs/kuji.html"), std::chrono::hours(1));
    EXPECT_FALSE(driver->KujiSelect(1234, KujiToto, KumiNone));
    EXPECT_EQ(Lines().last(), QStringLiteral("処理がタイムアウトしました"));
}

TEST_F(OfficialLoginTest, AZeroTimeOutTakesOnlyAPageAlreadyThere)
{
    ASSERT_TRUE(LoginAsUser());
    driver->Timeout(0);
    // The page that ended the login still counts as arrived, so this succeeds without waiting;
    // once the flag is cleared, the same call fails.
    EXPECT_TRUE(driver->DocumentCompleteWait());
    driver->ClearPageChanged();
    const int mark = Mark();
    EXPECT_FALSE(driver->DocumentCompleteWait());
    EXPECT_EQ(LinesSince(mark), QStringList { QStringLiteral("処理がタイムアウトしました") });
}

TEST_F(OfficialLoginTest, ClosingTheBrowserEndsAWaitWithoutTheTimeOutLine)
{
    ASSERT_TRUE(LoginAsUser());
    bool quit = false;
    QObject::connect(driver.get(), &SiteDriver::Quit, [&] { quit = true; });
    // The inquiry never answers; the user closes the window while the step waits for it.
    site.Delay(QStringLiteral("/dcs/inquiry.html"), std::chrono::hours(1));
    // Closing on the request itself ensures that the step has already asked for the page and
    // cannot complete.
    const Watch closing(site.Requested(QStringLiteral("/dcs/inquiry.html")), [this] { driver->Ie().QuitBrowser(); });
    const int mark = Mark();
    EXPECT_FALSE(driver->YoyakuMenu());
    // Quit must have been raised by the time the step returns, as no events are run in between.
    EXPECT_TRUE(quit);
    EXPECT_FALSE(driver->IeOpen());
    const QStringList lines = LinesSince(mark);
    EXPECT_FALSE(lines.contains(QStringLiteral("処理がタイムアウトしました")));
    EXPECT_EQ(lines.mid(lines.size() - 2), (QStringList { QStringLiteral("InternetExplorerを終了"), QString(25, u'-') }));
}

TEST_F(OfficialLoginTest, WithoutABrowserTheLoginStillWaitsAndTimesOut)
{
    BrowserOptions missing = chromium.Options();
    missing.browserPath = folder.File(QStringLiteral("no-such-browser"));
    missing.profileFolder = folder.File(QStringLiteral("profile"));
    BrowserOptions::SetDefault(missing);
    driver->Timeout(1);
    EXPECT_FALSE(driver->Login(0, true));
    // The default is static and would outlive this test, so it is put back right after the call.
    BrowserOptions::SetDefault(chromium.Options());
    EXPECT_EQ(Lines(), (QStringList { QStringLiteral("オフィシャルにアクセス開始"), QStringLiteral("処理がタイムアウトしました") }));
    // IeOpen is true even though no browser could be started, so it does not show that a page can
    // be reached.
    EXPECT_TRUE(driver->IeOpen());
}

TEST_F(OfficialLoginTest, RunStopEndsTheLoginWaitForGood)
{
    WhenLogged(QStringLiteral("ログインの待機中..."), [this] { driver->RunStop(); });
    EXPECT_FALSE(driver->Login(0, true));
    // A stop adds no line after the waiting one, whereas a system error adds two.
    EXPECT_EQ(Lines().last(), QStringLiteral("ログインの待機中..."));
    EXPECT_FALSE(driver->Running());
}

}
