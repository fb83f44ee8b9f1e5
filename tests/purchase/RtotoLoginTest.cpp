/*
 * Runs the login of the Rakuten toto driver against the fake store and checks the log, the page
 * codes and the windows it leaves. Login(0, true) opens a new window and walks from the top page
 * to the single purchase page. Login(0, false) looks for a window that already shows the store and
 * walks on from there, so the attach tests first put a window in place, through the fixture's
 * driver or a separate clsIE. A second driver writes to a list of its own, which keeps its lines
 * apart from the first one's.
 */
#include "RtotoStoreFixture.h"

#include "Browser.h"
#include "RuntimeError.h"

using namespace Lottery;

namespace {

class RtotoLoginTest : public RtotoStoreFixture {
protected:
    // Another window of the browser showing the address, left loading as it is once its text shows.
    std::unique_ptr<clsIE> ShowElsewhere(const QString& address)
    {
        auto window = std::make_unique<clsIE>();
        window->Initialize();
        // No waiting for the load to end, since some of the pages shown here never finish; the
        // text appearing is the sign to go on.
        window->LoadTimeout(0);
        window->Navigate(address);
        // An EXPECT, because ASSERT can only return from a void function; after a failure the
        // window is still handed back.
        EXPECT_TRUE(WaitFor([&] {
            try {
                return !window->document().body().innerText().isEmpty();
            } catch (const RuntimeError&) {
                // Reading a document that is not ready yet can throw; that counts as no text so
                // far, and the wait goes on.
                return false;
            }
        })) << address.toStdString();
        return window;
    }

    [[nodiscard]] static QString Probe(const QString& query) { return QStringLiteral("/probe.html?") + query; }
};

TEST_F(RtotoLoginTest, ANewWindowWalksFromTheTopPageThroughTheTotoPageToTheSinglePurchasePage)
{
    ASSERT_TRUE(OpenStore());
    EXPECT_EQ(Lines(), (QStringList { QStringLiteral("楽天totoにアクセス開始"), QStringLiteral("トップを表示"),
                                      QStringLiteral("楽天totoに接続しました"), QStringLiteral("totoを表示中"),
                                      QStringLiteral("totoを表示"), QStringLiteral("toto購入を表示中"),
                                      QStringLiteral("toto購入を表示"), QStringLiteral("シングルでの購入を表示中"),
                                      QStringLiteral("くじ選択を表示") }))
        << Log();
    // One code for each page of the walk, in the order of the four lines that report a page shown.
    EXPECT_EQ(codes, (std::vector<PageCode> { clsRtoto::PageTop, clsRtoto::PageToto, clsRtoto::PageTotoOther, clsRtoto::PageKujiSelect }));
    EXPECT_EQ(driver->PagePosition(), clsRtoto::PageKujiSelect);
    EXPECT_TRUE(driver->IeOpen());
    // The test asked for no round; 1234 is the one selected on the store's page.
    EXPECT_EQ(driver->GetSelectKaisaikai(), 1234);
}

TEST_F(RtotoLoginTest, AttachFindsTheStoreWindowAndWalksOnFromThePageItShows)
{
    ASSERT_TRUE(OpenStore());
    RtotoProbe second(clsRtoto::Addresses { site.Url(QString()), login.Url(QString()) });
    QListWidget list;
    second.Initialize(&list, 10);
    ASSERT_TRUE(second.Login(0, false));
    // The page shown has the purchase link: no detour through the toto page.
    EXPECT_EQ(LinesOf(list), (QStringList { QStringLiteral("楽天totoに接続しました"), QStringLiteral("toto購入を表示中"),
                                               QStringLiteral("toto購入を表示"), QStringLiteral("シングルでの購入を表示中"),
                                               QStringLiteral("くじ選択を表示") }))
        << Log();
    EXPECT_TRUE(second.IeOpen());
    EXPECT_EQ(second.PagePosition(), clsRtoto::PageKujiSelect);
}

TEST_F(RtotoLoginTest, AttachWithoutAStoreWindowSaysWhatToDo)
{
    // A window of another site is not the store's.
    const auto other = ShowElsewhere(site.OtherSiteUrl(QStringLiteral("/")));
    EXPECT_FALSE(driver->Login(0, false));
    EXPECT_EQ(Lines(), (QStringList { QStringLiteral("楽天totoが見つかりません"), QStringLiteral("IEで楽天totoを表示して"),
                                      QStringLiteral("[IE 検索]を押して下さい") }));
    // The stored item is checked too: nine blanks stand where other lines have their time, which
    // the shortened texts cannot show.
    EXPECT_EQ(messages.item(1)->text(), QStringLiteral("         IEで楽天totoを表示して"));
    EXPECT_FALSE(driver->IeOpen());
}

TEST_F(RtotoLoginTest, AnAttachedWindowIsDrivenEvenWhereTheWalkCannotGoOn)
{
    struct Case {
        const char* name;
        QString page;
        QStringList lines;
    };
    // The window's page never finishes loading when it waits for the image that never comes.
    site.Delay(QStringLiteral("/hang.gif"), std::chrono::hours(1));
    const QString toto = site.Url(QStringLiteral("/toto/"));
    const QString schedule = site.Url(QStringLiteral("/toto/vote/totoChoiceSchedule/"));
    const Case cases[] = {
        { "no toto link", Probe(QStringLiteral("h1=welcome")), { QStringLiteral("totoリンクが見つかりません") } },
        { "the toto link on a page that never finishes", Probe(QStringLiteral("hang=1&link=") + toto),
          { QStringLiteral("totoを表示中"), QStringLiteral("処理がタイムアウトしました"), QStringLiteral("totoが見つかりません") } },
        { "the purchase link on a page that never finishes", Probe(QStringLiteral("hang=1&link=") + schedule),
          { QStringLiteral("toto購入を表示中"), QStringLiteral("処理がタイムアウトしました"), QStringLiteral("toto購入が見つかりません") } },
    };
    for (const Case& c : cases) {
        const auto shown = ShowElsewhere(site.Url(c.page));
        RtotoProbe attached(clsRtoto::Addresses { site.Url(QString()), login.Url(QString()) });
        QListWidget list;
        attached.Initialize(&list, 1);
        // Attached, the driver is connected whatever its walk gave.
        EXPECT_TRUE(attached.Login(0, false)) << c.name;
        const QStringList lines = LinesOf(list);
        // value(0) gives an empty string for an empty list, so a missing line fails the comparison
        // instead of reading past the end.
        EXPECT_EQ(lines.value(0), QStringLiteral("楽天totoに接続しました")) << c.name;
        EXPECT_EQ(lines.mid(1), c.lines) << c.name << lines.join(QLatin1Char('\n')).toStdString();
        // Closed before the next case, whose attach could otherwise find this window. The attached
        // driver shares the window and must notice that it is gone.
        shown->QuitBrowser();
        ASSERT_TRUE(WaitFor([&] { return !attached.IeOpen(); })) << c.name;
    }
}

TEST_F(RtotoLoginTest, ATopPageThatNeverAnswersEndsTheLoginWithTheTimeOutLine)
{
    driver->Timeout(1);
    site.Delay(QStringLiteral("/"), std::chrono::hours(1));
    EXPECT_FALSE(driver->Login(0, true));
    EXPECT_EQ(Lines(), (QStringList { QStringLiteral("楽天totoにアクセス開始"), QStringLiteral("処理がタイムアウトしました") })) << Log();
    // Only the login fails; the window it opened stays open.
    EXPECT_TRUE(driver->IeOpen());
}

TEST_F(RtotoLoginTest, ASecondLoginOpensAnotherWindowAndLeavesTheFirstOpen)
{
    ASSERT_TRUE(OpenStore());
    // Counted relative to the windows already there, so the check does not depend on what else the
    // browser has open.
    const size_t before = chromium.browser().Windows().size();
    ASSERT_TRUE(OpenStore());
    EXPECT_EQ(chromium.browser().Windows().size(), before + 1);
}

}
