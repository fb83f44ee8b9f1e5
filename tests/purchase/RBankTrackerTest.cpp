/*
 * Shows the bank driver pages of a fake site and checks the page codes it raises, the lines it
 * logs and the position it keeps. Each test logs in first, then compares only what came after a
 * mark in the log. The codes gather in a list shared with the fixture, so it is cleared before the
 * pages under test are shown. Two of the tests hold back a frame or an image on the server to fix
 * the state a page is in when its frame completes.
 */
#include "RBankFixture.h"
#include "Watch.h"

#include "Runtime.h"

#include <chrono>

namespace {

class RBankTrackerTest : public RBankFixture {
protected:
    // Shows the page and gives the codes it raised and the lines it logged, once the browser has
    // reported the document at last (the page itself when empty).
    std::pair<std::vector<PageCode>, QStringList> Track(const QString& address, const QString& last = {})
    {
        // The mark and the cleared list keep the pages of the login, or of the case before, out of
        // this result.
        const int mark = Mark();
        codes.clear();
        // EXPECT and not ASSERT, because a fatal assertion can only be used in a function that
        // returns void. After a failed visit the caller still gets its pair and compares it.
        EXPECT_TRUE(Visit(address)) << address.toStdString();
        if (!last.isEmpty())
            EXPECT_TRUE(AddFrames(last)) << last.toStdString();
        // The pair holds a copy of the codes, so the clearing in a later call leaves results
        // already handed out unchanged.
        return { codes, LinesSince(mark) };
    }
};

TEST_F(RBankTrackerTest, EveryHeadingGetsItsCodeAndLine)
{
    // A null line means that nothing may be logged. The code is checked even then, as a page
    // without a known heading still raises 0.
    struct Case {
        const char* name;
        const char* path;
        PageCode code;
        const char* line;
    };
    // Line breaks drop out of a heading and outer blanks are ignored, so "購入%0A完了" gives 16. A
    // blank followed by a line break is kept, so "購入完了%20%0A" gives 0. Headings are tried in page
    // order: お知らせ is unknown, 購入内容 gives 23, and 購入完了 behind it no longer counts. The logout is
    // told by the address in either letter case, but a known heading beats it.
    const Case cases[] = {
        { "TotoTop", "/MS/main/probe.html?h1=楽天銀行toto", 11, "楽天銀行totoを表示" },
        { "TotoPurchase", "/MS/main/probe.html?h1=toto購入", 12, "toto購入を表示" },
        { "Input", "/MS/main/probe.html?h1=購入内容入力", 13, "購入内容入力を表示" },
        { "Confirmation", "/MS/main/probe.html?h1=購入内容確認", 14, "購入内容確認を表示" },
        { "Intention", "/MS/main/probe.html?h1=購入意思確認", 15, "購入意思確認を表示" },
        { "Complete", "/MS/main/probe.html?h1=購入完了", 16, "<<<購入完了>>>" },
        { "PurchaseHistory", "/MS/main/probe.html?h1=購入履歴一覧", 22, "購入履歴一覧を表示" },
        { "PurchaseDetails", "/MS/main/probe.html?h1=購入内容", 23, "購入内容を表示" },
        { "WinningHistory", "/MS/main/probe.html?h1=当せん履歴一覧", 24, "当せん履歴一覧を表示" },
        { "LogoutConfirmation", "/MS/main/logout.html?COMMAND=LOGOUT_CONFIRM_START", 91, "ログアウトを表示" },
        { "LogoutConfirmationInLowerCase", "/MS/main/logout.html?command=logout_confirm_start", 91, "ログアウトを表示" },
        { "HeadingBeforeTheLogoutAddress", "/MS/main/probe.html?h1=購入完了&next=LOGOUT_CONFIRM_START", 16, "<<<購入完了>>>" },
        { "BlanksAndLineBreaksAround", "/MS/main/probe.html?h1=%20%20購入完了%0D%0A", 16, "<<<購入完了>>>" },
        { "LineBreakInside", "/MS/main/probe.html?h1=購入%0A完了", 16, "<<<購入完了>>>" },
        { "BlankBeforeALineBreakStays", "/MS/main/probe.html?h1=購入完了%20%0A", 0, nullptr },
        { "MarkupInTheHeading", "/MS/main/probe.html?h1=%3Cb%3E購入完了%3C/b%3E", 0, nullptr },
        { "LetterCaseCounts", "/MS/main/probe.html?h1=TOTO購入", 0, nullptr },
        { "FirstKnownHeadingWins", "/MS/main/probe.html?h1=お知らせ&h1=購入内容&h1=購入完了", 23, "購入内容を表示" },
        { "WelcomeTitleOutsideTheLoginWait", "/MS/main/probe.html?title=楽天銀行へようこそ", 0, nullptr },
        { "NoHeading", "/MS/main/probe.html", 0, nullptr },
    };
    ASSERT_TRUE(LoginAsUser());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto [raised, lines] = Track(Address(QString::fromUtf8(c.path)));
        // The whole list is compared, so a page that raised its code twice would fail as well.
        EXPECT_EQ(raised, std::vector<PageCode> { c.code });
        EXPECT_EQ(lines, c.line ? QStringList { QString::fromUtf8(c.line) } : QStringList());
        // An unknown page of the bank sets the position to 0; it does not leave the code of the
        // case before.
        EXPECT_EQ(driver->PagePosition(), c.code);
    }
}

TEST_F(RBankTrackerTest, DetailedLogMarksWhatIsTrackedAndWhatIsNot)
{
    // The frame answers once the page has passed its content, the page's image once the tracker
    // has told the frame, however long the machine takes for each.
    site.Delay(QStringLiteral("/MS/main/frame.html"), std::chrono::hours(1));
    // The image keeps the page from completing until the frame has been logged. Without it the
    // page could complete first, and the order of lines expected below would depend on timing.
    site.Delay(QStringLiteral("/slow.gif"), std::chrono::hours(1));
    const Watch frameComes([this] { return site.Hits(QStringLiteral("/MS/main/frame.html")) > 0 && driver->Ie().ReadyState() == 3; },
                           [this] { site.Release(QStringLiteral("/MS/main/frame.html")); });
    // This closes the chain: the frame is released at ready state 3, its log line releases the
    // image, and only then can the page complete.
    WhenLogged(QStringLiteral(" [ie state 3]"), [this] { site.Release(QStringLiteral("/slow.gif")); });
    ASSERT_TRUE(LoginAsUser());
    driver->DetailedLog(true);
    const QString frame = Address(QStringLiteral("/MS/main/frame.html"));
    const QString advert = OtherSiteAddress(QStringLiteral("/ad/main/banner.html"));
    struct Case {
        const char* name;
        QString address;
        QString lastFrame;
        std::vector<PageCode> codes;
        QStringList lines;
    };
    const QString bankPage = Address(QStringLiteral("/MS/main/probe.html?h1=購入完了"));
    const QString outside = Address(QStringLiteral("/MS/bye.html?COMMAND=LOGOUT_START"));
    const QString unfinished = Address(QStringLiteral("/MS/main/probe.html?h1=toto購入&slow=1&frame=/MS/main/frame.html"));
    // The bank's frame comes after the advertiser's and is the one Track waits for.
    const QString advertised = Address(QStringLiteral("/MS/main/probe.html?h1=toto購入&lateframe=") + advert
                                       + QStringLiteral("&lateframe=/MS/main/frame.html"));
    const QString foreign = OtherSiteAddress(QStringLiteral("/MS/main/probe.html?h1=購入完了"));
    const QString framing = OtherSiteAddress(QStringLiteral("/MS/main/probe.html?h1=購入完了&lateframe=") + frame);
    // A tracked document is logged with [main] and raises a code; one of the bank outside "/main/"
    // gets [skip] and none, even with a logout command in its query. A frame that completes while
    // its page is at state 3 is logged but raises nothing, so "FrameOfAPageStillLoading" expects
    // 12 once, while the late frame of "AdvertisersFrame" brings a second 12. Pages of another
    // site leave no trace even in the detailed log, nor does a bank frame inside one.
    const Case cases[] = {
        { "BankPage", bankPage, {}, { 16 }, { QStringLiteral(">") + bankPage + QStringLiteral(" [main]"), QStringLiteral("<<<購入完了>>>") } },
        { "OutsideMain", outside, {}, {}, { QStringLiteral(">") + outside + QStringLiteral(" [skip]") } },
        { "FrameOfAPageStillLoading", unfinished, {}, { 12 },
          { QStringLiteral(">") + frame + QStringLiteral(" [ie state 3]"), QStringLiteral(">") + unfinished + QStringLiteral(" [main]"),
            QStringLiteral("toto購入を表示") } },
        // The advertiser's frame has "/main/" in its path, yet only the bank's own frame is tracked.
        { "AdvertisersFrame", advertised, frame, { 12, 12 },
          { QStringLiteral(">") + advertised + QStringLiteral(" [main]"), QStringLiteral("toto購入を表示"),
            QStringLiteral(">") + frame + QStringLiteral(" [main]"), QStringLiteral("toto購入を表示") } },
        { "AnotherSitesPage", foreign, {}, {}, {} },
        { "TheBankFramedByAnotherSite", framing, frame, {}, {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto [raised, lines] = Track(c.address, c.lastFrame);
        EXPECT_EQ(raised, c.codes);
        EXPECT_EQ(lines, c.lines);
    }
}

TEST_F(RBankTrackerTest, AFrameHeardOfAfterItsPageCompletedIsJudgedByTheStateItCompletedIn)
{
    // Half a second keeps the page at state 3 while its frame completes, and is well over before
    // the 1500 ms sleep below ends.
    site.Delay(QStringLiteral("/slow.gif"), std::chrono::milliseconds(500));
    ASSERT_TRUE(LoginAsUser());
    driver->DetailedLog(true);
    const QString frame = Address(QStringLiteral("/MS/main/frame.html"));
    const QString page = Address(QStringLiteral("/MS/main/probe.html?h1=toto購入&slow=1&frame=/MS/main/frame.html"));
    const int mark = Mark();
    codes.clear();
    // The program is busy while the page loads: the frame's completion and the page's reach the
    // driver together, once the page has long completed.
    driver->Ie().document().Script().SetTimeout(QStringLiteral("function(to) { location.href = to; }"), { page }, 0);
    // A request for the image shows that the page itself has arrived and is being loaded, so the
    // long sleep starts from a known point.
    while (site.Hits(QStringLiteral("/slow.gif")) == 0)
        Runtime::Sleep(10);
    Runtime::Sleep(1500);
    // The action is empty because the navigation has already happened; only the waiting report of
    // the page is collected here.
    ASSERT_TRUE(ReportedAfter([] {}, page));
    // Every event of the page has been handled once the next page has.
    const QString next = Address(QStringLiteral("/MS/main/probe.html?h1=購入完了"));
    ASSERT_TRUE(Visit(next));
    // The page counts once: its frame completed at state 3 and raises no code, although the page
    // was complete when the driver heard of it.
    EXPECT_EQ(codes, (std::vector<PageCode> { clsRBank::PageTotoBuy, clsRBank::PageComplete }));
    EXPECT_EQ(LinesSince(mark), (QStringList { QStringLiteral(">") + frame + QStringLiteral(" [ie state 3]"),
                                               QStringLiteral(">") + page + QStringLiteral(" [main]"), QStringLiteral("toto購入を表示"),
                                               QStringLiteral(">") + next + QStringLiteral(" [main]"), QStringLiteral("<<<購入完了>>>") }));
}

TEST_F(RBankTrackerTest, AnUntrackedPageKeepsTheCodeBefore)
{
    ASSERT_TRUE(LoginAsUser());
    ASSERT_TRUE(Open(QStringLiteral("/MS/main/toto/complete.html")));
    // This page is the bank's but lies outside "/main/". The next one has the right path and a
    // heading that would give 12 at the bank, but belongs to another site. Neither may replace the
    // code of the completed purchase.
    ASSERT_TRUE(Visit(Address(QStringLiteral("/MS/bye.html"))));
    ASSERT_TRUE(Visit(OtherSiteAddress(QStringLiteral("/MS/main/probe.html?h1=toto購入"))));
    EXPECT_EQ(driver->PagePosition(), clsRBank::PageComplete);
}

}
