/*
 * Takes the official driver through purchases on the fake store and checks them from two sides:
 * the lines and page codes the driver gives, and the form posts the store received. Each test logs
 * in first, then either walks through KujiSelect, SendData and ActionClick in that order or opens
 * a page whose query changes how it behaves. The order matters, as SendData refuses to work until
 * a single sheet is shown, and ActionClick submits what is ticked there. Mark is taken before a
 * step so that LinesSince gives only the lines logged from there on.
 */
#include "OfficialStoreFixture.h"
#include "clsTotoFileCsv.h"

using namespace Lottery;

namespace {

class OfficialPurchaseTest : public OfficialStoreFixture {};

TEST_F(OfficialPurchaseTest, APredictionFilesSheetsGoIntoTheCartAndTheShortLastOneIsReserved)
{
    // Thirteen toto entries: a full sheet and a last sheet of three.
    QByteArray csv;
    // Neighbouring entries get different marks: entry 0 reads 0,2,1,0 and so on, entry 1 reads
    // 1,0,2,1. A sheet sent with its rows moved by one would therefore not match.
    for (int entry = 0; entry < 13; ++entry) {
        QStringList marks;
        for (int position = 0; position < 13; ++position)
            marks << QString::number((entry + position * 2) % 3);
        csv += marks.join(QLatin1Char(',')).toLatin1() + "\r\n";
    }
    folder.Write(QStringLiteral("UserData/toto-1234.csv"), csv);
    clsTotoFileCsv file;
    ASSERT_EQ(file.CsvFileLoad(folder.File(QStringLiteral("UserData/toto-1234.csv"))), 13);
    CheckData full;
    CheckData last;
    // Pages count from 1 and the last argument is the number of entries on the page: 13 entries
    // give ten on page 1 and three on page 2.
    file.GetCheckDataPage(full, 1, 10);
    file.GetCheckDataPage(last, 2, 3);

    ASSERT_TRUE(LoginAsUser());
    EXPECT_TRUE(Lines().contains(QStringLiteral("オフィシャルにログイン")));
    EXPECT_EQ(driver->PagePosition(), clsOfficial::PageMemberMenu);

    ASSERT_TRUE(driver->KujiSelect(1234, KujiToto, KumiNone));
    EXPECT_EQ(driver->PagePosition(), clsOfficial::PageKujiSingle);
    // The menu's first "通常購入" link lacks the purchase script and is passed over.
    EXPECT_FALSE(driver->Ie().document().url().contains(QStringLiteral("decoy")));

    int mark = Mark();
    ASSERT_TRUE(driver->SendData(full, 1));
    EXPECT_EQ(LinesSince(mark), (QStringList { QStringLiteral("シングルデータを送信中... No.1"), QStringLiteral("シングルデータの送信完了") }));

    mark = Mark();
    ASSERT_TRUE(driver->ActionClick(clsOfficial::OfficialCart));
    EXPECT_EQ(LinesSince(mark), (QStringList { QStringLiteral("購入カートボタンをクリック"), QStringLiteral("ダイアログのOKをクリック"),
                                               QStringLiteral("<<<購入カートに追加>>>") }));
    EXPECT_EQ(driver->PagePosition(), clsOfficial::PageCart);
    // SendData and ActionClick together make a single post, so ticking the boxes submits nothing
    // by itself.
    ASSERT_EQ(site.Posts().size(), 1u);
    const FakeSiteServer::FormPost cart = site.Posts().at(0);
    EXPECT_EQ(cart.Field(QStringLiteral("commodityId")), QStringLiteral("01"));
    EXPECT_EQ(PostedBoxes(cart), Boxes(KujiToto, full));
    // Only the last position of each entry is clicked; the others are ticked without their handlers.
    QStringList lastPositions;
    // The digit at position 12 is (entry + 24) % 3, so entry 0 has 0 and entry 1 has 1. One mark
    // per entry gives ten names, collected in entry order because the clicks are compared as an
    // ordered list.
    for (int entry = 0; entry < 10; ++entry)
        for (int m = 0; m < 3; ++m)
            if (full.Get(entry, 12, m))
                lastPositions << driver->CheckBoxName(KujiToto, entry, 12, m);
    EXPECT_EQ(ClickedBoxes(cart), lastPositions);

    // From the cart the walk continues there, without the member menu.
    mark = Mark();
    ASSERT_TRUE(driver->KujiSelect(1234, KujiToto, KumiNone));
    EXPECT_FALSE(LinesSince(mark).contains(QStringLiteral("会員メニューを表示")));
    EXPECT_EQ(driver->PagePosition(), clsOfficial::PageKujiSingle);

    ASSERT_TRUE(driver->SendData(last, 2));
    ASSERT_TRUE(driver->ActionClick(clsOfficial::OfficialReserve));
    EXPECT_EQ(Lines().last(), QStringLiteral("<<<予約完了>>>"));
    ASSERT_EQ(site.Posts().size(), 2u);
    EXPECT_EQ(PostedBoxes(site.Posts().at(1)), Boxes(KujiToto, last));
    // Three entries of 13 positions with one mark each make 39 boxes. The fixed number also rules
    // out that the comparison above passed on two empty sets.
    EXPECT_EQ(PostedBoxes(site.Posts().at(1)).size(), 3 * 13);
}

TEST_F(OfficialPurchaseTest, ThePageHoldsExactlyTheLastSheetSentWhateverWasTickedBefore)
{
    ASSERT_TRUE(LoginAsUser());
    ASSERT_TRUE(driver->KujiSelect(1234, KujiMinitoto, KumiB));
    const CheckData first = Sheet(KujiMinitoto, 10);
    // Four entries with shifted marks follow ten. Entries 5 to 10 must be emptied and the first
    // four changed, or the post would still carry boxes of the first sheet.
    const CheckData second = Sheet(KujiMinitoto, 4, 2);
    ASSERT_TRUE(driver->SendData(first, 1));
    // The same sheet again changes nothing: a click would have unticked its boxes.
    ASSERT_TRUE(driver->SendData(first, 1));
    ASSERT_TRUE(driver->SendData(second, 2));
    ASSERT_TRUE(driver->ActionClick(clsOfficial::OfficialCart));
    ASSERT_EQ(site.Posts().size(), 1u);
    EXPECT_EQ(site.Posts().at(0).Field(QStringLiteral("commodityId")), QStringLiteral("07"));
    EXPECT_EQ(PostedBoxes(site.Posts().at(0)), Boxes(KujiMinitoto, second));
}

TEST_F(OfficialPurchaseTest, EveryKindAndGroupIsReachedAndSentAfterAReservationThroughTheSiteMap)
{
    struct Case {
        KujiType kind;
        Kumi kumi;
        const char* commodity;
    };
    const Case cases[] = {
        { KujiTotoGoal2, KumiNone, "05" },
        { KujiTotoGoal3, KumiNone, "02" },
        { KujiMinitoto, KumiA, "06" },
        { KujiToto, KumiNone, "01" },
    };
    ASSERT_TRUE(LoginAsUser());
    // Counts the reservations made and also sets the shift and number of the next sheet: the first
    // case sends shift 0 as No.1, the second shift 1 as No.2.
    size_t posts = 0;
    for (const Case& c : cases) {
        // The reservation-complete page links only to the site map, which leads to the member menu.
        const int mark = Mark();
        ASSERT_TRUE(driver->KujiSelect(1234, c.kind, c.kumi)) << c.commodity;
        // The first case starts from the member menu where the login ended, so only the later ones
        // have a reservation-complete page to leave.
        if (posts > 0) {
            EXPECT_TRUE(LinesSince(mark).contains(QStringLiteral("サイトマップを表示")));
        }
        EXPECT_EQ(driver->GetKujiType(), c.kind);
        EXPECT_EQ(driver->GetKujiId(), SiteDriver::CommodityId(c.kind, c.kumi));
        const CheckData sheet = Sheet(c.kind, 10, int(posts));
        ASSERT_TRUE(driver->SendData(sheet, int(posts) + 1));
        ASSERT_TRUE(driver->ActionClick(clsOfficial::OfficialReserve));
        // The counter is raised inside the assertion, which evaluates it once. It must stay the
        // only increment, as the site map check above relies on 0 in the first case.
        ASSERT_EQ(site.Posts().size(), ++posts);
        EXPECT_EQ(site.Posts().back().Field(QStringLiteral("commodityId")), QString::fromLatin1(c.commodity));
        EXPECT_EQ(PostedBoxes(site.Posts().back()), Boxes(c.kind, sheet));
    }
}

TEST_F(OfficialPurchaseTest, KujiSelectSkipsWhatIsAlreadyShownAndNamesWhatCannotBeBought)
{
    ASSERT_TRUE(LoginAsUser());

    // Round 0 stops on the purchase page.
    ASSERT_TRUE(driver->KujiSelect(0, KujiToto, KumiNone));
    EXPECT_EQ(driver->PagePosition(), clsOfficial::PageKujiMulti);

    // Round and tab already match: from the member menu straight to the purchase page and its sheet.
    int mark = Mark();
    // Emptied so that the list compared below holds only the pages of this walk, not those of the
    // login and the round 0 walk.
    codes.clear();
    ASSERT_TRUE(driver->KujiSelect(1234, KujiToto, KumiNone));
    // Both the round and the tab would log a line with this ending, so an empty result shows that
    // neither was clicked again.
    EXPECT_EQ(LinesSince(mark).filter(QStringLiteral("を選択")), QStringList());
    EXPECT_EQ(codes, (std::vector<PageCode> { clsOfficial::PageMemberMenu, clsOfficial::PageKujiMulti, clsOfficial::PageKujiSingle }));

    mark = Mark();
    ASSERT_TRUE(driver->KujiSelect(1235, KujiToto, KumiNone));
    EXPECT_TRUE(LinesSince(mark).contains(QStringLiteral("第1235回を選択")));
    EXPECT_EQ(driver->GetKaisaikai(), 1235);

    mark = Mark();
    // The round is on sale but this kind is not, so the line names the kind. In the next call the
    // round itself is missing and the line names the round.
    EXPECT_FALSE(driver->KujiSelect(1235, KujiTotoGoal3, KumiNone));
    EXPECT_EQ(Lines().last(), QStringLiteral("totoGOAL3 は購入できません"));

    EXPECT_FALSE(driver->KujiSelect(1236, KujiToto, KumiNone));
    EXPECT_EQ(Lines().last(), QStringLiteral("第1236回 は購入できません"));
}

TEST_F(OfficialPurchaseTest, MemberMenuWalkFallsBackToTheTopPageAndTheCartWithoutItsLink)
{
    ASSERT_TRUE(LoginAsUser());
    ASSERT_TRUE(Open(QStringLiteral("/dcs/error.html")));
    EXPECT_EQ(driver->PagePosition(), clsOfficial::PageSystemError);
    int mark = Mark();
    ASSERT_TRUE(driver->KujiSelect(0, KujiToto, KumiNone));
    const QStringList walk = LinesSince(mark);
    // Only the first two steps are compared. The error page offers no direct way to the member
    // menu, so the walk goes through the top page first.
    EXPECT_EQ(walk.mid(0, 2), (QStringList { QStringLiteral("オフィシャルトップを表示"), QStringLiteral("会員メニューを表示") }));
    // Every link of the page holds the top page's address, the text-size links before the top link.
    EXPECT_EQ(site.Hits(QStringLiteral("/dcs/error.html")), 1) << "a text-size link was taken for the top page";

    ASSERT_TRUE(Open(QStringLiteral("/dcs/cart.html?nocontinue=1")));
    EXPECT_EQ(driver->PagePosition(), clsOfficial::PageCart);
    mark = Mark();
    ASSERT_TRUE(driver->KujiSelect(0, KujiToto, KumiNone));
    // Without its continue link the cart leads to the member menu at once, with no detour by the
    // top page. If nothing was logged, value(0) gives an empty string and the check fails
    // normally.
    EXPECT_EQ(LinesSince(mark).value(0), QStringLiteral("会員メニューを表示"));

    EXPECT_TRUE(driver->YoyakuMenu());
    EXPECT_EQ(driver->PagePosition(), clsOfficial::PageInquiry);
}

TEST_F(OfficialPurchaseTest, TheCartsContinueLinkIsFoundWhateverTheLetterCaseOfItsText)
{
    ASSERT_TRUE(LoginAsUser());
    ASSERT_TRUE(Open(QStringLiteral("/dcs/cart.html?upper=1")));
    ASSERT_EQ(driver->PagePosition(), clsOfficial::PageCart);
    // The login has already loaded the member menu, so the count is taken here and compared after
    // the walk instead of being expected to be zero.
    const int menus = site.Hits(QStringLiteral("/dcs/member.html"));
    const int mark = Mark();
    // The link reads "続けてTOTO系くじを予想する".
    ASSERT_TRUE(driver->KujiSelect(0, KujiToto, KumiNone));
    EXPECT_EQ(site.Hits(QStringLiteral("/dcs/member.html")), menus) << "the walk went round by the member menu";
    EXPECT_FALSE(LinesSince(mark).contains(QStringLiteral("会員メニューを表示")));
    EXPECT_EQ(driver->PagePosition(), clsOfficial::PageKujiMulti);
}

TEST_F(OfficialPurchaseTest, SingleSelectRetriesAFailingClickAndGivesUpAtOnceWithoutALink)
{
    ASSERT_TRUE(LoginAsUser());
    // Turned on for the repeat lines, and it stays on for the pages below, where an empty log then
    // shows that no repeat was tried.
    driver->DetailedLog(true);
    ASSERT_TRUE(Open(QStringLiteral("/dcs/kuji.html?r=1234&c=01&m=multi&flaky=2")));
    ASSERT_TRUE(driver->SingleSelect());
    EXPECT_EQ(driver->PagePosition(), clsOfficial::PageKujiSingle);
    const QStringList repeats = Lines().filter(QStringLiteral(">Repeat SingleClick"));
    // Two numbered repeats come before the single sheet is reached, so the number counts repeats
    // and leaves out the first click.
    EXPECT_EQ(repeats, (QStringList { QStringLiteral(">Repeat SingleClick 1"), QStringLiteral(">Repeat SingleClick 2") }));

    // The first page is a purchase page without the link, the second is another page altogether.
    // Both must fail without a line, which sets a missing link apart from a click that fails.
    for (const QString& page : { QStringLiteral("/dcs/kuji.html?m=multi&nolink=1"), QStringLiteral("/dcs/member.html") }) {
        ASSERT_TRUE(Open(page));
        const int mark = Mark();
        EXPECT_FALSE(driver->SingleSelect()) << page.toStdString();
        EXPECT_EQ(LinesSince(mark), QStringList()) << page.toStdString();
    }
}

TEST_F(OfficialPurchaseTest, SendDataNeedsTheSheetOfTheKindShownAndOneBoxPerName)
{
    ASSERT_TRUE(LoginAsUser());
    int mark = Mark();
    // After the login the member menu is shown. The sheet is refused before the sending line is
    // logged, unlike the mismatch below, which is noticed only once sending has begun.
    EXPECT_FALSE(driver->SendData(Sheet(KujiToto, 10), 1));
    EXPECT_EQ(LinesSince(mark), QStringList { QStringLiteral("シングルページが表示されていません") });

    ASSERT_TRUE(driver->KujiSelect(1234, KujiToto, KumiNone));
    mark = Mark();
    EXPECT_FALSE(driver->SendData(Sheet(KujiTotoGoal2, 10), 3));
    EXPECT_EQ(LinesSince(mark), (QStringList { QStringLiteral("シングルデータを送信中... No.3"), QStringLiteral("シングルのチェックに失敗") }));

    // The page has box chkbox_0_0_1 twice: a sheet that marks it cannot be sent, one that does not
    // mark it can.
    ASSERT_TRUE(Open(QStringLiteral("/dcs/kuji.html?r=1234&c=01&m=single&dup=1")));
    struct Case {
        int shift;
        const char* last;
    };
    for (const Case c : { Case { 0, "シングルのチェックに失敗" }, Case { 1, "シングルデータの送信完了" } }) {
        const CheckData sheet = Sheet(KujiToto, 1, c.shift);
        // Makes sure the two shifts really differ on the doubled box: shift 0 marks home in the
        // first match, shift 1 does not. Otherwise both cases could test the same thing.
        ASSERT_EQ(sheet.Get(0, 0, MarkHome), c.shift == 0);
        mark = Mark();
        EXPECT_EQ(driver->SendData(sheet, 4), c.shift != 0) << c.shift;
        EXPECT_EQ(LinesSince(mark).last(), QString::fromUtf8(c.last)) << c.shift;
    }
}

TEST_F(OfficialPurchaseTest, ActionClickSucceedsOnlyOnItsOwnResultPage)
{
    ASSERT_TRUE(LoginAsUser());
    ASSERT_TRUE(driver->KujiSelect(1234, KujiToto, KumiNone));
    const CheckData sheet = Sheet(KujiToto, 2);
    ASSERT_TRUE(driver->SendData(sheet, 1));

    int mark = Mark();
    // An action number without a button fails before anything is clicked, so the log stays empty
    // and the ticked sheet stays on the page for the next step.
    EXPECT_FALSE(driver->ActionClick(2));
    EXPECT_EQ(LinesSince(mark), QStringList());

    // The store answers the reservation with its error page.
    site.Handle(QStringLiteral("/dcs/process.html"), [](const FakeSiteServer::FormPost&) {
        // The title must not be empty, as the tracker takes a page with an empty title for a
        // processing page. The image is what gives this one code 99.
        return FakeSiteServer::Reply { QStringLiteral("<html><head><title>システムエラー</title></head><body>"
                                                      "<img src=\"/img_system/common_error/t_h2.gif\"></body></html>") };
    });
    mark = Mark();
    EXPECT_FALSE(driver->ActionClick(clsOfficial::OfficialReserve));
    // The button and the question box both worked, so the failure comes from the page that
    // followed: its code is named in the last line because it is not the reservation result.
    EXPECT_EQ(LinesSince(mark), (QStringList { QStringLiteral("予約ボタンをクリック"), QStringLiteral("ダイアログのOKをクリック"),
                                               QStringLiteral("システムエラーを表示"), QStringLiteral("予約の結果ではないページを表示 (ページ 99)") }));

    mark = Mark();
    // The error page is still shown and has no cart button, so the call ends before any click.
    EXPECT_FALSE(driver->ActionClick(clsOfficial::OfficialCart));
    EXPECT_EQ(LinesSince(mark), QStringList { QStringLiteral("購入カートボタンが見つかりません") });
}

TEST_F(OfficialPurchaseTest, ActionClickPressesTheLastOfTwoLinksOfTheSameText)
{
    ASSERT_TRUE(LoginAsUser());
    ASSERT_TRUE(Open(QStringLiteral("/dcs/kuji.html?r=1234&c=01&m=single&twice=1")));
    const CheckData sheet = Sheet(KujiToto, 1);
    ASSERT_TRUE(driver->SendData(sheet, 1));
    ASSERT_TRUE(driver->ActionClick(clsOfficial::OfficialCart));
    ASSERT_EQ(site.Posts().size(), 1u);
    // Both links can submit the form, so the result page alone would not tell them apart. The
    // posted field names the one that was pressed.
    EXPECT_EQ(site.Posts().at(0).Field(QStringLiteral("link")), QStringLiteral("last"));
    EXPECT_EQ(PostedBoxes(site.Posts().at(0)), Boxes(KujiToto, sheet));
}

TEST_F(OfficialPurchaseTest, ActionClickGivesUpWhenNoQuestionBoxOpens)
{
    ASSERT_TRUE(LoginAsUser());
    ASSERT_TRUE(Open(QStringLiteral("/dcs/kuji.html?r=1234&c=05&m=single&noconfirm=1")));
    const int mark = Mark();
    EXPECT_FALSE(driver->ActionClick(clsOfficial::OfficialCart));
    // Only the first and last lines are checked, which leaves open what is logged while the driver
    // waits for the question box.
    const QStringList lines = LinesSince(mark);
    EXPECT_EQ(lines.first(), QStringLiteral("購入カートボタンをクリック"));
    EXPECT_EQ(lines.last(), QStringLiteral("ダイアログのクリックに失敗"));
}

TEST_F(OfficialPurchaseTest, TheDelayedClickGoesToTheLinkFoundWhileThePageKeepsAddingLinks)
{
    ASSERT_TRUE(LoginAsUser());
    // Links are added between finding the button and the delayed click, so a click that went by
    // the link's place in the page could hit another one.
    ASSERT_TRUE(Open(QStringLiteral("/dcs/kuji.html?r=1234&c=06&m=single&ticker=1")));
    const CheckData sheet = Sheet(KujiMinitoto, 10, 1);
    ASSERT_TRUE(driver->SendData(sheet, 1));
    ASSERT_TRUE(driver->ActionClick(clsOfficial::OfficialCart)) << Lines().join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(site.Posts().size(), 1u);
    EXPECT_EQ(PostedBoxes(site.Posts().at(0)), Boxes(KujiMinitoto, sheet));
}

}
