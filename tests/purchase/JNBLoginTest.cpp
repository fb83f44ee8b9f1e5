#include "JNBSiteFixture.h"

using namespace Lottery;

namespace {

class JNBLoginTest : public JNBSiteFixture {};

TEST_F(JNBLoginTest, TheUserLogsInByHandThroughEveryOneTimePasswordError)
{
    // Wrong, used before, left empty, and at last right: each refusal shows the login page again.
    for (const char* password : { "999999", "000000", "" }) {
        WhenTracked(clsJNB::PageLogin, [this, password] {
            TypeIn(QStringLiteral("otp"), QString::fromLatin1(password));
            driver->LoginClick();
        });
    }
    WhenTracked(clsJNB::PageLogin, [this] { LogInByHand(); });
    const QString hint = QStringLiteral("IEの[前画面へ戻る]を押して下さい");
    ASSERT_TRUE(driver->Login(0, true));
    const QStringList error = { QStringLiteral("エラーを検出しました"), hint };
    const QStringList expected = QStringList { QStringLiteral("JNBにアクセス開始"), QStringLiteral("ログインの待機中...") } + error
        + error + error + QStringList { QStringLiteral("JNBにログイン"), QStringLiteral("JNB-totoを表示"), QStringLiteral("JNB-toto くじ購入を表示") };
    EXPECT_EQ(Lines(), expected);
    // The login page, the three error pages (each the login page again), then the bank's pages.
    ASSERT_GE(codes.size(), 5u);
    EXPECT_EQ(std::vector<PageCode>(codes.begin(), codes.begin() + 4), std::vector<PageCode>(4, clsJNB::PageLogin));
    EXPECT_EQ(codes.back(), clsJNB::PageKujiList);
    EXPECT_EQ(driver->PagePosition(), clsJNB::PageKujiList);
    EXPECT_FALSE(driver->LoginWaiting());
    EXPECT_TRUE(driver->LoginDone());
    EXPECT_TRUE(driver->IeOpen());
}

TEST_F(JNBLoginTest, LoginClickPressesOnlyTheLoginButton)
{
    // The page's first button only explains the login; it is not pressed. Without a password the
    // bank refuses the login.
    WhenTracked(clsJNB::PageLogin, [this] { EXPECT_TRUE(driver->LoginClick()); });
    WhenTracked(clsJNB::PageLogin, [this] { LogInByHand(); });
    ASSERT_TRUE(driver->Login(0, true));
    EXPECT_EQ(site.Hits(QStringLiteral("/help.html")), 0);
    // The toto page has no login button.
    EXPECT_FALSE(driver->LoginClick());
}

TEST_F(JNBLoginTest, AStepStartedDuringTheLoginWaitEndsTheWait)
{
    struct Case {
        const char* name;
        std::function<bool(JNBProbe&)> step;
        QStringList lines;
    };
    const Case cases[] = {
        { "SendData", [](JNBProbe& bank) { return bank.SendData(Sheet(KujiToto, 10), 1); },
          { QStringLiteral("シングルページが表示されていません") } },
        // The login page has no way to the welcome page: the walk polls for it until the time-out.
        { "KujiSelect", [](JNBProbe& bank) { return bank.KujiSelect(123, KujiToto, KumiNone); },
          { QStringLiteral("処理がタイムアウトしました"), QStringLiteral("WelcomePageリンクが見つかりません") } },
    };
    driver->Timeout(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int mark = Mark();
        bool stepped = true;
        WhenLogged(QStringLiteral("ログインの待機中..."), [&] { stepped = c.step(*driver); });
        EXPECT_FALSE(driver->Login(0, true));
        EXPECT_FALSE(stepped);
        const QStringList expected = QStringList { QStringLiteral("JNBにアクセス開始"), QStringLiteral("ログインの待機中...") } + c.lines
            + QStringList { QStringLiteral("ログインの待機を解除") };
        EXPECT_EQ(LinesSince(mark), expected);
        EXPECT_FALSE(driver->LoginDone());
    }
}

TEST_F(JNBLoginTest, PagesOfOtherSitesNeverEndTheLoginWait)
{
    // Another site's copy of the bank's welcome page, and another site's page that looks like the
    // bank's and holds a page of the bank in a frame; both carry the logged-in mark.
    const QStringList foreign = { site.OtherSiteUrl(QStringLiteral("/welcome.html")), site.OtherSiteUrl(QStringLiteral("/ad/framing.html")) };
    const QString back = site.Url(QStringLiteral("/login_L.html?back=1"));
    driver->DetailedLog(true);
    bool doneOnForeignPages = true;
    WhenLogged(QStringLiteral("ログインの待機中..."), [&] {
        for (const QString& address : foreign)
            driver->Ie().Navigate(address);
        // The bank's page after them is tracked only once the tracker has seen the others.
        driver->Ie().Navigate(back);
    });
    WhenLogged(QStringLiteral(">") + back, [&] {
        doneOnForeignPages = driver->LoginDone();
        LogInByHand();
    });
    ASSERT_TRUE(driver->Login(0, true));
    EXPECT_FALSE(doneOnForeignPages);
    const QString lines = Lines().join(QLatin1Char('\n'));
    for (const QString& address : foreign)
        EXPECT_FALSE(lines.contains(address)) << address.toStdString();
    EXPECT_FALSE(lines.contains(QStringLiteral("localhost")));
    EXPECT_EQ(Lines().filter(QStringLiteral("JNBにログイン")).size(), 1);
}

TEST_F(JNBLoginTest, AttachFindsTheBankWindowOnceAndSaysWhatToDoWithoutOne)
{
    JNBProbe second(Addresses());
    second.Initialize(&messages, 1);
    int mark = Mark();
    EXPECT_FALSE(second.Login(0, false));
    EXPECT_EQ(LinesSince(mark), (QStringList { QStringLiteral("JNBが見つかりません"), QStringLiteral("IEでJNBにログインして"),
                                               QStringLiteral("[IE 検索]を押して下さい") }));
    EXPECT_EQ(messages.item(mark + 1)->text(), QStringLiteral("         IEでJNBにログインして"));
    EXPECT_FALSE(second.IeOpen());

    ASSERT_TRUE(LoginAsUser());
    // The attached window shows the toto page: the walk goes on from there.
    mark = Mark();
    ASSERT_TRUE(second.Login(0, false));
    EXPECT_EQ(LinesSince(mark).value(0), QStringLiteral("JNBに接続しました"));
    EXPECT_TRUE(second.IeOpen());
    EXPECT_EQ(second.PagePosition(), clsJNB::PageKujiList);

    // Attach mode is True whatever its walk gave: here the page the walk starts from never comes.
    site.Delay(QStringLiteral("/welcome.html"), std::chrono::hours(1));
    JNBProbe third(Addresses());
    third.Initialize(&messages, 1);
    EXPECT_TRUE(third.Login(0, false));
    EXPECT_EQ(Lines().last(), QStringLiteral("JNB-totoが見つかりません"));
}

TEST_F(JNBLoginTest, RunStopAndAClosedWindowEndTheLoginWait)
{
    struct Case {
        const char* name;
        std::function<void(JNBProbe&)> end;
        bool running;
        bool open;
        QStringList last;
    };
    const Case cases[] = {
        { "closed window", [](JNBProbe& bank) { bank.Ie().QuitBrowser(); }, true, false,
          { QStringLiteral("InternetExplorerを終了"), QString(25, u'-') } },
        { "RunStop", [](JNBProbe& bank) { bank.RunStop(); }, false, true, { QStringLiteral("ログインの待機中...") } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bool quit = false;
        const QMetaObject::Connection connection = QObject::connect(driver.get(), &SiteDriver::Quit, [&] { quit = true; });
        WhenLogged(QStringLiteral("ログインの待機中..."), [&] { c.end(*driver); });
        EXPECT_FALSE(driver->Login(0, true));
        QObject::disconnect(connection);
        EXPECT_EQ(Lines().mid(Lines().size() - c.last.size()), c.last);
        EXPECT_FALSE(Lines().contains(QStringLiteral("ログインの待機を解除")));
        EXPECT_EQ(driver->Running(), c.running);
        EXPECT_EQ(driver->IeOpen(), c.open);
        EXPECT_EQ(quit, !c.open);
    }
}

}
