/*
 * Checks that a step of the bank driver gives up and returns false when its page hangs, the
 * browser is closed, the run is stopped or nobody has logged in. Pages are held back for an hour,
 * so a step can't succeed by waiting a little longer. Each test also compares the exact log lines,
 * which tell a time-out from the other ways a wait can end. The hanging steps share one
 * parameterised body; the other tests set up their own pages.
 */
#include "RBankFixture.h"

#include <chrono>

using namespace Lottery;

namespace {

// A page that never comes, or never finishes, while a step waits for it.
struct HangCase {
    // Also becomes the suffix of the test's name, so it must be unique and hold only letters,
    // digits and underscores.
    const char* name;
    // Where the step starts: the single-entry form, the confirmation page or the purchase page.
    PageCode from;
    // The path on the fake site whose answer is held back.
    const char* hangs;
    // A page shown right before the step, or none.
    const char* shown;
    // The step, with a sheet it may send.
    std::function<bool(RBankProbe&, const CheckData&)> step;
    // The complete log of the step itself, without the setup before it or the second step after
    // it.
    QStringList lines;
};

// GoogleTest finds this function by its parameter type and prints the case's name instead of the
// raw bytes of the struct.
void PrintTo(const HangCase& c, std::ostream* out)
{
    *out << c.name;
}

class RBankHangTest : public RBankFixture, public ::testing::WithParamInterface<HangCase> {};

TEST_P(RBankHangTest, TheStepAndTheNextEndWithTheTimeOutLine)
{
    const HangCase& c = GetParam();
    ASSERT_TRUE(LoginAsUser());
    // The login ends on the purchase page. The entry form is one KujiSelect further, and the
    // confirmation page needs a sent sheet as well.
    if (c.from != clsRBank::PageTotoBuy) {
        ASSERT_TRUE(driver->KujiSelect(1234, KujiToto, KumiNone));
        if (c.from == clsRBank::PageConfirm)
            ASSERT_TRUE(driver->SendData(Sheet(KujiToto, 10), 1));
    }
    ASSERT_EQ(driver->PagePosition(), c.from);
    // The short limit and the delay are set only now, so that the walk to the starting page is
    // neither cut short nor held up.
    driver->Timeout(1);
    site.Delay(QString::fromUtf8(c.hangs), std::chrono::hours(1));
    if (c.shown)
        driver->Ie().Navigate(site.Url(QString::fromUtf8(c.shown)));
    int mark = Mark();
    EXPECT_FALSE(c.step(*driver, Sheet(KujiToto, 10)));
    EXPECT_EQ(LinesSince(mark), c.lines) << LinesSince(mark).join(u'|').toStdString();
    // The page still hangs: the next step ends with the line too instead of waiting on, and its walk
    // with its own line.
    mark = Mark();
    // The expected lines are the same for every case, whichever step was left hanging.
    EXPECT_FALSE(driver->KujiSelect(1234, KujiToto, KumiNone));
    EXPECT_EQ(LinesSince(mark), (QStringList { QStringLiteral("処理がタイムアウトしました"), QStringLiteral("トップへ戻るリンクが見つかりません") }))
        << LinesSince(mark).join(u'|').toStdString();
}

// The lines show how far a step got. SendData logs the sheet as sent before it times out, so the
// wait for the confirmation failed and not the sending. In the last case the page shown first is
// itself unfinished, so KujiSelect never logs "toto購入を表示中".
INSTANTIATE_TEST_SUITE_P(
    Steps, RBankHangTest,
    ::testing::Values(
        HangCase { "KujiSelectWhosePurchasePageNeverComes", clsRBank::PageTotoBuy, "/MS/main/toto/buy.html", nullptr,
                   [](RBankProbe& d, const CheckData&) { return d.KujiSelect(1234, KujiToto, KumiNone); },
                   { QStringLiteral("toto購入を表示中"), QStringLiteral("処理がタイムアウトしました") } },
        HangCase { "SendDataWhoseConfirmationNeverComes", clsRBank::PageInput, "/MS/main/toto/confirm.html", nullptr,
                   [](RBankProbe& d, const CheckData& sheet) { return d.SendData(sheet, 2); },
                   { QStringLiteral("シングルデータを送信中... No.2"), QStringLiteral("シングルデータの送信完了"),
                     QStringLiteral("処理がタイムアウトしました") } },
        HangCase { "ActionClickWhoseIntentionPageNeverComes", clsRBank::PageConfirm, "/MS/main/toto/intention.html", nullptr,
                   [](RBankProbe& d, const CheckData&) { return d.ActionClick(); },
                   { QStringLiteral("購入実行ボタンをクリック"), QStringLiteral("処理がタイムアウトしました") } },
        HangCase { "KujiSelectOnAPageThatNeverFinishesLoading", clsRBank::PageTotoBuy, "/slow.gif",
                   "/MS/main/probe.html?h1=toto購入&slow=1",
                   [](RBankProbe& d, const CheckData&) { return d.KujiSelect(1234, KujiToto, KumiNone); },
                   { QStringLiteral("処理がタイムアウトしました"), QStringLiteral("トップへ戻るリンクが見つかりません") } }),
    [](const ::testing::TestParamInfo<HangCase>& info) { return std::string(info.param.name); });

class RBankWaitTest : public RBankFixture {};

TEST_F(RBankWaitTest, APageThatStartsHangingEndsTheRoundAndTableWalkWithOneLine)
{
    ASSERT_TRUE(LoginAsUser());
    driver->Timeout(1);
    // The purchase page has loaded; its notice frame, asked for by the user, never comes.
    site.Delay(QStringLiteral("/MS/main/toto/notice.html"), std::chrono::hours(1));
    // The click succeeds although the frame it asks for never arrives; the hang is met only by the
    // next step.
    ASSERT_TRUE(driver->LinkClickText(QStringLiteral("お知らせを表示")));
    const int mark = Mark();
    EXPECT_FALSE(driver->KaisaikaiKujiSelect(1234, KujiToto, KumiNone));
    // Looking for the round and the table must not add a line each, nor a "not found" line of its
    // own.
    EXPECT_EQ(LinesSince(mark), QStringList { QStringLiteral("処理がタイムアウトしました") });
}

TEST_F(RBankWaitTest, AMenuPageThatNeverFinishesLoadingEndsTheWalkAtItsTotoLink)
{
    ASSERT_TRUE(LoginAsUser());
    driver->Timeout(1);
    // A menu page with the exact "BIG・toto" link whose image never comes.
    site.Handle(QStringLiteral("/MS/main/hung-menu.html"), [](const FakeSiteServer::FormPost&) {
        // The link is present and exact, so the "not found" line expected below can only come from
        // the page not finishing.
        return FakeSiteServer::Reply { QStringLiteral("<html><head><meta charset=\"utf-8\"><title>メインメニュー</title></head><body>"
                                                      "<a href=\"toto/top.html\">BIG・toto</a><img src=\"/slow.gif\"></body></html>") };
    });
    site.Delay(QStringLiteral("/slow.gif"), std::chrono::hours(1));
    driver->Ie().Navigate(site.Url(QStringLiteral("/MS/main/hung-menu.html")));
    // The login may already have fetched the top page, so the count is compared with this one and
    // not with zero.
    const int tops = site.Hits(QStringLiteral("/MS/main/toto/top.html"));
    const int mark = Mark();
    EXPECT_FALSE(driver->TotoMenu());
    EXPECT_EQ(LinesSince(mark), (QStringList { QStringLiteral("処理がタイムアウトしました"), QStringLiteral("楽天銀行totoが見つかりません") }))
        << LinesSince(mark).join(u'|').toStdString();
    // An unchanged count shows that the link was not followed on the unfinished page.
    EXPECT_EQ(site.Hits(QStringLiteral("/MS/main/toto/top.html")), tops);
}

TEST_F(RBankWaitTest, ClosingTheBrowserEndsAStepsWaitWithoutTheTimeOutLine)
{
    ASSERT_TRUE(LoginAsUser());
    bool quit = false;
    QObject::connect(driver.get(), &SiteDriver::Quit, [&] { quit = true; });
    // The time-out is not shortened here, so that closing the browser, and not the limit, ends the
    // wait.
    site.Delay(QStringLiteral("/MS/main/toto/buy.html"), std::chrono::hours(1));
    // The line is logged as the step sets out for the purchase page, so the browser closes while
    // the step is under way.
    WhenLogged(QStringLiteral("toto購入を表示中"), [this] { driver->Ie().QuitBrowser(); });
    const int mark = Mark();
    EXPECT_FALSE(driver->KujiSelect(1234, KujiToto, KumiNone));
    EXPECT_TRUE(quit);
    EXPECT_FALSE(driver->IeOpen());
    EXPECT_EQ(LinesSince(mark), (QStringList { QStringLiteral("toto購入を表示中"), QStringLiteral("InternetExplorerを終了"), QString(25, u'-') }));
}

TEST_F(RBankWaitTest, RunStopEndsAStepsWaitWithoutALine)
{
    ASSERT_TRUE(LoginAsUser());
    site.Delay(QStringLiteral("/MS/main/toto/buy.html"), std::chrono::hours(1));
    WhenLogged(QStringLiteral("toto購入を表示中"), [this] { driver->RunStop(); });
    const int mark = Mark();
    EXPECT_FALSE(driver->KujiSelect(1234, KujiToto, KumiNone));
    // Stopping adds no line: neither the time-out nor a missing link is reported.
    EXPECT_EQ(LinesSince(mark), QStringList { QStringLiteral("toto購入を表示中") });
    EXPECT_FALSE(driver->Running());
}

TEST_F(RBankWaitTest, StepsBeforeAnyLoginFailQuietly)
{
    // There is no login, hence no browser page to work on. Each step must return false at once,
    // and only Logout says why.
    EXPECT_FALSE(driver->KujiSelect(1234, KujiToto, KumiNone));
    EXPECT_FALSE(driver->SendData(Sheet(KujiToto, 10), 1));
    EXPECT_FALSE(driver->PointRadioButtonClick(true));
    EXPECT_FALSE(driver->ActionClick());
    EXPECT_FALSE(driver->Logout());
    // The whole log is compared, not a part after a mark, so the other four steps are shown to be
    // silent.
    EXPECT_EQ(Lines(), QStringList { QStringLiteral("ログアウトが見つかりません") });
}

}
