/*
 * Checks how a step of the bank driver ends when the page it waits for does not come: by the
 * time-out, by the closed browser or by a stop. The tests bring the driver to a known page, then
 * make the fake bank delay or replace the next one and run the step. They compare the step's
 * result with the exact log lines, because the lines tell the kinds of ending apart. Delays and
 * replaced pages must be set after the set-up has passed through the same addresses, and before
 * the step that is to meet them.
 */
#include "JNBSiteFixture.h"
#include "Watch.h"

using namespace Lottery;

namespace {

class JNBWaitTest : public JNBSiteFixture {
protected:
    // Logged in, on the confirmation of a toto sheet's purchase, with a time-out of a second.
    void OnTheConfirmation()
    {
        // A failed ASSERT leaves only this function, not the test that called it. Callers
        // therefore wrap the call in ASSERT_NO_FATAL_FAILURE, which ends the test too.
        ASSERT_TRUE(LoginAsUser());
        ASSERT_TRUE(driver->KujiSelect(123, KujiToto, KumiNone));
        ASSERT_TRUE(driver->SendData(Sheet(KujiToto, 10), 1));
        // Shortened last, so that the login and the walk to this page are not held to one second.
        driver->Timeout(1);
    }

    // Counts entries equal to the whole line, not lines that merely contain it.
    [[nodiscard]] static qsizetype TimeOuts(const QStringList& lines) { return lines.count(QStringLiteral("処理がタイムアウトしました")); }
};

// A page that never finishes loading, and the steps that open it from the sheet's confirmation
// (with a sheet to send where they send one).
struct Hang {
    // Becomes the last part of the test's name, so it must be unique and made of letters, digits
    // or underscores.
    const char* name;
    const char* path;
    // Gives the result of its last driver call. Where calls are joined by &&, the earlier ones
    // must succeed, or the chain stops before it reaches the page that hangs.
    std::function<bool(JNBProbe&, const CheckData&)> step;
};

class JNBHangTest : public JNBWaitTest, public ::testing::WithParamInterface<Hang> {};

TEST_P(JNBHangTest, EndsTheStepAfterTheTimeOutAndTheNextStepAtOnce)
{
    ASSERT_NO_FATAL_FAILURE(OnTheConfirmation());
    // An hour against a time-out of one second: the page cannot arrive within the test. Set before
    // the set-up, the delay would already catch the login walk or the sheet on the toto,
    // single-entry and confirmation pages.
    site.Delay(QString::fromLatin1(GetParam().path), std::chrono::hours(1));
    int mark = Mark();
    EXPECT_FALSE(GetParam().step(*driver, Sheet(KujiToto, 3)));
    // Exactly one time-out line, so a step made of several waits must give up at the first that
    // fails and not run into the next.
    EXPECT_EQ(TimeOuts(LinesSince(mark)), 1);
    EXPECT_EQ(LinesSince(mark).last(), QStringLiteral("処理がタイムアウトしました"));
    // The next step's first wait does not wait on the same page again.
    mark = Mark();
    EXPECT_FALSE(driver->ActionClick());
    // No line about a clicked button may appear: the step has to end in its first wait, before it
    // presses anything.
    EXPECT_EQ(LinesSince(mark), QStringList { QStringLiteral("処理がタイムアウトしました") });
}

INSTANTIATE_TEST_SUITE_P(
    PageOf, JNBHangTest,
    ::testing::Values(
        Hang { "TotoPage", "/toto/index.html", [](JNBProbe& bank, const CheckData&) { return bank.KujiSelect(0, KujiToto, KumiNone); } },
        Hang { "Round", "/toto/single.html", [](JNBProbe& bank, const CheckData&) { return bank.KujiSelect(123, KujiToto, KumiNone); } },
        Hang { "SheetConfirmation", "/toto/confirm.html",
               [](JNBProbe& bank, const CheckData& sheet) { return bank.KujiSelect(123, KujiToto, KumiNone) && bank.SendData(sheet, 2); } },
        Hang { "IntentionConfirmation", "/toto/intention.html", [](JNBProbe& bank, const CheckData&) { return bank.ActionClick(); } },
        Hang { "CompletePage", "/toto/complete.html", [](JNBProbe& bank, const CheckData&) { return bank.ActionClick() && bank.ActionClick(); } }),
    [](const ::testing::TestParamInfo<Hang>& info) { return std::string(info.param.name); });

TEST_F(JNBWaitTest, TheWalkFailsWithItsLineWhenItsLinkNeverComes)
{
    struct Case {
        const char* name;
        QString page;
        // Runs once the page has been tracked and before the walk starts, to bring about the state
        // the row needs.
        std::function<void()> before;
        const char* line;
    };
    const Case cases[] = {
        // The page keeps loading a frame from the moment it showed.
        { "toWelcome on a page that never settles", QStringLiteral("/probe.html?hang=1&link=javascript:toWelcome()%7C%E3%83%88%E3%83%83%E3%83%97"),
          [this] { ASSERT_TRUE(WaitFor([this] { return site.Hits(QStringLiteral("/hang.html")) > 0; })); }, "WelcomePageの表示に失敗" },
        { "no way back to the welcome page", QStringLiteral("/probe.html"), [] {}, "WelcomePageリンクが見つかりません" },
        { "a welcome page without the toto link", QStringLiteral("/toto/details.html"),
          [this] {
              // The handler stays in place for the rest of the test, so a row that needs the
              // ordinary welcome page has to stand before this one.
              site.Handle(QStringLiteral("/welcome.html"), [](const FakeSiteServer::FormPost&) {
                  return FakeSiteServer::Reply { QStringLiteral("<html><head><title>x</title></head><body><h1>ようこそ</h1></body></html>") };
              });
          },
          "JNB-totoが見つかりません" },
    };
    ASSERT_TRUE(LoginAsUser());
    driver->Timeout(1);
    site.Delay(QStringLiteral("/hang.html"), std::chrono::hours(1));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Open(c.page));
        c.before();
        const int mark = Mark();
        EXPECT_FALSE(driver->TotoMenu());
        // Both lines are expected in each row, even where the page has loaded completely: a
        // missing link is waited for until the time-out, and only then does the walk name what it
        // lacked.
        EXPECT_EQ(LinesSince(mark), (QStringList { QStringLiteral("処理がタイムアウトしました"), QString::fromUtf8(c.line) }));
    }
}

TEST_F(JNBWaitTest, TheWalkAfterAHungPageEndsWithItsOwnLineAfterTheTimeOut)
{
    ASSERT_NO_FATAL_FAILURE(OnTheConfirmation());
    // Moves on to the intention confirmation, so that the next press is the one that leads to the
    // page replaced below.
    ASSERT_TRUE(driver->ActionClick());
    // The purchase complete page shows, with its way back to the welcome page, and never finishes:
    // its frame never comes.
    site.Handle(QStringLiteral("/toto/complete.html"), [](const FakeSiteServer::FormPost&) {
        return FakeSiteServer::Reply { QStringLiteral("<html><head><title>JNB-toto</title><script src=\"/js/bank.js\"></script></head><body>"
                                                      "<h1>totoシングル購入</h1><a href=\"javascript:toWelcome()\">トップページ</a>"
                                                      "<iframe src=\"/hang.html\"></iframe></body></html>") };
    });
    site.Delay(QStringLiteral("/hang.html"), std::chrono::hours(1));
    EXPECT_FALSE(driver->ActionClick());
    // Counted before the walk, because the login has already loaded the welcome page.
    const int welcomes = site.Hits(QStringLiteral("/welcome.html"));
    const int mark = Mark();
    EXPECT_FALSE(driver->KujiSelect(1234, KujiToto, KumiNone));
    // One time-out line only: the walk gives up at the page that is still loading and never gets
    // as far as looking for the round.
    EXPECT_EQ(LinesSince(mark), (QStringList { QStringLiteral("処理がタイムアウトしました"), QStringLiteral("WelcomePageの表示に失敗") }))
        << Lines().join(u'\n').toStdString();
    EXPECT_EQ(site.Hits(QStringLiteral("/welcome.html")), welcomes);
}

TEST_F(JNBWaitTest, ClosingTheBrowserEndsAWaitWithoutTheTimeOutLine)
{
    ASSERT_NO_FATAL_FAILURE(OnTheConfirmation());
    // Long enough for the window to be closed first. With the short time-out the wait might end by
    // itself and log the line that must be absent here.
    driver->Timeout(10);
    bool quit = false;
    QObject::connect(driver.get(), &SiteDriver::Quit, [&] { quit = true; });
    // The user closes the window while the step waits for a page that never comes.
    site.Delay(QStringLiteral("/toto/intention.html"), std::chrono::hours(1));
    // Has to exist before ActionClick, which does not return while it waits. It needs a name,
    // since an unnamed object would be destroyed at the end of this statement, before the request
    // is made.
    const Watch closing(site.Requested(QStringLiteral("/toto/intention.html")), [this] { driver->Ie().QuitBrowser(); });
    const int mark = Mark();
    EXPECT_FALSE(driver->ActionClick());
    EXPECT_TRUE(quit);
    EXPECT_FALSE(driver->IeOpen());
    // The click was logged before the wait began; the other two lines belong to the closed
    // browser, the last being a rule of 25 hyphens.
    EXPECT_EQ(LinesSince(mark),
              (QStringList { QStringLiteral("確定ボタンをクリック"), QStringLiteral("InternetExplorerを終了"), QString(25, u'-') }));
}

TEST_F(JNBWaitTest, RunStopEndsAWaitWithoutALine)
{
    ASSERT_NO_FATAL_FAILURE(OnTheConfirmation());
    driver->Timeout(10);
    site.Delay(QStringLiteral("/toto/intention.html"), std::chrono::hours(1));
    const Watch stopping(site.Requested(QStringLiteral("/toto/intention.html")), [this] { driver->RunStop(); });
    const int mark = Mark();
    EXPECT_FALSE(driver->ActionClick());
    EXPECT_FALSE(driver->Running());
    // Unlike a closed browser, a stop adds nothing to the log, so the line of the click stays the
    // only one.
    EXPECT_EQ(LinesSince(mark), QStringList { QStringLiteral("確定ボタンをクリック") });
}

TEST_F(JNBWaitTest, AWaitForAPageTheBankNeverNamesTimesOut)
{
    ASSERT_NO_FATAL_FAILURE(OnTheConfirmation());
    // The bank answers "確定" with a page the driver does not know.
    site.Handle(QStringLiteral("/toto/intention.html"), [](const FakeSiteServer::FormPost&) {
        return FakeSiteServer::Reply { QStringLiteral("<html><head><title>お知らせ</title></head><body><h1>お知らせ</h1></body></html>") };
    });
    const int mark = Mark();
    EXPECT_FALSE(driver->ActionClick());
    // An unknown page does not end the wait, so the step runs into the time-out. A known but wrong
    // page, such as the winning inquiry, ends it with a line of its own instead.
    EXPECT_EQ(LinesSince(mark), (QStringList { QStringLiteral("確定ボタンをクリック"), QStringLiteral("処理がタイムアウトしました") }));
    EXPECT_EQ(driver->PagePosition(), clsJNB::PageNone);
}

}
