/*
 * Runs the Rakuten Bank driver's login against a fake site and checks the log lines, page codes
 * and login state it leaves. LoginAsUser starts a login and, when given a step, runs it while the
 * driver waits for the user, so a test can show a page, call the driver again, stop it or close
 * the browser in the middle of the wait. A wait that ends well is followed by a walk to the toto
 * purchase page. The attach tests call Login directly and depend on whether a bank window is
 * already open.
 */
#include "RBankFixture.h"

using namespace Lottery;

namespace {

class RBankLoginTest : public RBankFixture {};

TEST_F(RBankLoginTest, NewWindowWaitsForTheManualLoginAndWalksToTheTotoPurchasePage)
{
    ASSERT_TRUE(LoginAsUser());
    // The menu's "toto購入" link has blanks around it, so the walk goes through "BIG・toto".
    EXPECT_EQ(Lines(), (QStringList { QStringLiteral("楽天銀行にアクセス開始"), QStringLiteral("ログインの待機中..."),
                                      QStringLiteral("楽天銀行にログイン"), QStringLiteral("楽天銀行totoを表示中"),
                                      QStringLiteral("楽天銀行totoを表示"), QStringLiteral("toto購入を表示中"),
                                      QStringLiteral("toto購入を表示") }));
    // The second code belongs to the page that ends the wait. It raises PageNone because its
    // heading is not a known one, so the end of the wait cannot be read from the page code.
    EXPECT_EQ(codes, (std::vector<PageCode> { clsRBank::PageWelcome, clsRBank::PageNone, clsRBank::PageTotoTop, clsRBank::PageTotoBuy }));
    EXPECT_EQ(driver->PagePosition(), clsRBank::PageTotoBuy);
    EXPECT_FALSE(driver->LoginWaiting());
    EXPECT_TRUE(driver->LoginDone());
    EXPECT_TRUE(driver->IeOpen());
}

TEST_F(RBankLoginTest, AWelcomePageWithTheBalanceLinkIsCodeOneAndEndsTheWaitInTheSamePass)
{
    ASSERT_TRUE(LoginAsUser([this] { driver->Ie().Navigate(site.Url(QStringLiteral("/MS/main/menu.html?title=楽天銀行へようこそ"))); }));
    // Only the second code differs from a plain login: the menu page now has the welcome title and
    // raises PageWelcome while its balance link ends the wait.
    EXPECT_EQ(codes, (std::vector<PageCode> { clsRBank::PageWelcome, clsRBank::PageWelcome, clsRBank::PageTotoTop, clsRBank::PageTotoBuy }));
}

// A page that must not end the login wait, then one that does.
struct LoginWaitCase {
    enum Where { Bank, OtherSite, OtherSiteFramingTheBank };
    const char* name;
    // Chooses the mark that tells a finished login: the page title when true, the balance link
    // when false.
    bool oldOs;
    Where where;
    // Path and query on the site that where selects; the page in ends is opened on the bank's own
    // site in each case.
    const char* notYet;
    const char* ends;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name in a failure instead
// of the bytes of the struct.
void PrintTo(const LoginWaitCase& c, std::ostream* out)
{
    *out << c.name;
}

class RBankLoginWaitTest : public RBankFixture, public ::testing::WithParamInterface<LoginWaitCase> {
protected:
    // Shows the page that must not end the wait, and returns once the browser has reported all of it.
    bool ShowNotYet(const LoginWaitCase& c)
    {
        const QString path = QString::fromUtf8(c.notYet);
        switch (c.where) {
        case LoginWaitCase::Bank: return Visit(Address(path));
        case LoginWaitCase::OtherSite: return Visit(OtherSiteAddress(path));
        case LoginWaitCase::OtherSiteFramingTheBank: {
            const QString frame = Address(QStringLiteral("/MS/main/frame.html"));
            // The frame is appended with "&", so the path must already have a query. The frame is
            // waited for after the outer page has been reported, which is why the order of the two
            // calls matters.
            return Visit(OtherSiteAddress(path + QStringLiteral("&lateframe=") + frame)) && AddFrames(frame);
        }
        }
        return false;
    }
};

TEST_P(RBankLoginWaitTest, OnlyTheBanksLoggedInPageEndsTheWait)
{
    const LoginWaitCase& c = GetParam();
    driver->OldOs(c.oldOs);
    // Both flags start with the value that fails the checks below, so a step that is not run
    // cannot pass as a success.
    bool doneTooEarly = true;
    bool stillWaiting = false;
    ASSERT_TRUE(LoginAsUser([&] {
        EXPECT_TRUE(ShowNotYet(c));
        // The flags have to be read before the next navigation, because that page ends the wait
        // and would change both.
        doneTooEarly = driver->LoginDone();
        stillWaiting = driver->LoginWaiting();
        driver->Ie().Navigate(site.Url(QString::fromUtf8(c.ends)));
    }));
    EXPECT_FALSE(doneTooEarly);
    EXPECT_TRUE(stillWaiting);
    EXPECT_TRUE(Lines().contains(QStringLiteral("楽天銀行にログイン")));
    EXPECT_EQ(driver->PagePosition(), clsRBank::PageTotoBuy);
}

// Each first page lacks one thing the driver asks for: the right mark for the system, or the bank
// as the site of the outer page. The same menu page that ends the wait on the bank's site must not
// end it on another. The case names become test names, so they must be unique and hold just
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Pages, RBankLoginWaitTest,
    ::testing::Values(
        LoginWaitCase { "TitleIsNotTheMarkOnThisSystem", false, LoginWaitCase::Bank, "/MS/main/probe.html?title=Rakuten%20Bank",
                        "/MS/main/menu.html" },
        LoginWaitCase { "BalanceLinkIsNotTheMarkOnTheOldSystem", true, LoginWaitCase::Bank, "/MS/main/menu.html",
                        "/MS/main/menu.html?title=Rakuten%20Bank" },
        LoginWaitCase { "AnotherSitesPageWithTheBalanceLink", false, LoginWaitCase::OtherSite, "/MS/main/menu.html",
                        "/MS/main/menu.html" },
        LoginWaitCase { "AnotherSitesPageWithTheOldTitle", true, LoginWaitCase::OtherSite, "/MS/main/menu.html?title=Rakuten%20Bank",
                        "/MS/main/menu.html?title=Rakuten%20Bank" },
        LoginWaitCase { "AnotherSitesPageFramingTheBank", false, LoginWaitCase::OtherSiteFramingTheBank,
                        "/MS/main/probe.html?href=RbS%3FCOMMAND%3DBALANCE_INQUIRY_START", "/MS/main/menu.html" }),
    [](const ::testing::TestParamInfo<LoginWaitCase>& info) { return std::string(info.param.name); });

TEST_F(RBankLoginTest, AStepStartedDuringTheWaitEndsIt)
{
    struct Case {
        const char* name;
        std::function<void()> step;
        const char* line;
    };
    const Case cases[] = {
        { "KujiSelect", [this] { driver->KujiSelect(1234, KujiToto, KumiNone); }, "トップへ戻るリンクが見つかりません" },
        { "SendData", [this] { driver->SendData(Sheet(KujiToto, 10), 1); }, "送信用ページが表示されていません" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int mark = Mark();
        EXPECT_FALSE(LoginAsUser(c.step));
        // The step logs its own failure before the wait is reported as released, which shows that
        // it runs inside the wait and that the login gives up once it returns.
        EXPECT_EQ(LinesSince(mark), (QStringList { QStringLiteral("楽天銀行にアクセス開始"), QStringLiteral("ログインの待機中..."),
                                                   QString::fromUtf8(c.line), QStringLiteral("ログインの待機を解除") }));
        EXPECT_FALSE(driver->LoginWaiting());
    }
}

TEST_F(RBankLoginTest, LoginClickNeedsTheLoginLink)
{
    EXPECT_FALSE(driver->LoginClick());
    EXPECT_EQ(Lines(), QStringList { QStringLiteral("ログインが見つかりません") });
    // After the walk the browser is on the purchase page, which has no login link either, so an
    // open window alone does not make LoginClick succeed.
    ASSERT_TRUE(LoginAsUser());
    const int mark = Mark();
    EXPECT_FALSE(driver->LoginClick());
    EXPECT_EQ(LinesSince(mark), QStringList { QStringLiteral("ログインが見つかりません") });
}

TEST_F(RBankLoginTest, AttachFindsTheBankWindowAndIsTrueWhateverTheWalkGives)
{
    ASSERT_TRUE(LoginAsUser());
    struct Case {
        const char* name;
        const char* page;
        QStringList lines;
    };
    const Case cases[] = {
        { "PurchasePage", "/MS/main/toto/buy.html",
          { QStringLiteral("楽天銀行に接続しました"), QStringLiteral("toto購入を表示中"), QStringLiteral("toto購入を表示") } },
        { "LoginPage", "/MS/main/RbS?COMMAND=LOGIN&&CurrentPageID=START",
          { QStringLiteral("楽天銀行に接続しました"), QStringLiteral("トップへ戻るリンクが見つかりません") } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString page = Address(QString::fromUtf8(c.page));
        ASSERT_TRUE(Visit(page));
        // A driver of its own log, so that the first driver's lines of the same window stay out of it.
        RBankProbe attached(clsRBank::Addresses { site.Url(QString::fromUtf16(LoginPath)), site.Url(QStringLiteral("/")) });
        QListWidget log;
        attached.Initialize(&log, 10);
        EXPECT_TRUE(attached.Login(0, false));
        // The first nine characters of each log item come before the message and are cut off, so
        // that just the messages are compared.
        QStringList lines;
        for (int i = 0; i < log.count(); ++i)
            lines << log.item(i)->text().mid(9);
        EXPECT_EQ(lines, c.lines);
        EXPECT_TRUE(attached.IeOpen());
    }
}

TEST_F(RBankLoginTest, AttachWithoutABankWindowSaysWhatToDo)
{
    EXPECT_FALSE(driver->Login(0, false));
    EXPECT_EQ(Lines(), (QStringList { QStringLiteral("楽天銀行が見つかりません"), QStringLiteral("IEで楽天銀行にログインして"),
                                      QStringLiteral("[IE 検索]を押して下さい") }));
    EXPECT_FALSE(driver->IeOpen());
}

TEST_F(RBankLoginTest, RunStopEndsTheLoginWaitForGood)
{
    EXPECT_FALSE(LoginAsUser([this] { driver->RunStop(); }));
    // The waiting line stays the last one: a stop gives no release line, unlike a step that fails
    // during the wait.
    EXPECT_EQ(Lines().last(), QStringLiteral("ログインの待機中..."));
    EXPECT_FALSE(driver->Running());
}

TEST_F(RBankLoginTest, ClosingTheBrowserEndsTheLoginWait)
{
    bool quit = false;
    QObject::connect(driver.get(), &SiteDriver::Quit, [&] { quit = true; });
    EXPECT_FALSE(LoginAsUser([this] { driver->Ie().QuitBrowser(); }));
    EXPECT_TRUE(quit);
    EXPECT_FALSE(driver->IeOpen());
    EXPECT_EQ(Lines().mid(Lines().size() - 2), (QStringList { QStringLiteral("InternetExplorerを終了"), QString(25, u'-') }));
}

}
