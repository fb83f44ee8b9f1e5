/*
 * Sends betting sheets to the fake bank and checks what the server received, not just what the
 * driver returned. The usual path is KujiSelect to reach the input form, SendData to tick the
 * boxes and post them, then ActionClick twice, once on each confirmation page. The site keeps
 * every post in order, so the tests count posts to tell a sheet that was sent from one that was
 * not. Other tests put the driver on a given page directly, or replace the server's answer, to
 * check that success depends on the page reached. The last one covers logout.
 */
#include "RBankFixture.h"

using namespace Lottery;

namespace {

class RBankPurchaseTest : public RBankFixture {
protected:
    // The boxes of position 0, the one clicked, in the order SendData goes through them.
    [[nodiscard]] QStringList FirstPositionBoxes(KujiType kind, const CheckData& sheet) const
    {
        QStringList names;
        // Ten entries are looked at even for a shorter sheet; an entry without marks adds no
        // names.
        for (int entry = 0; entry < 10; ++entry)
            for (int mark = 0; mark < MarkCount(kind); ++mark)
                if (sheet.Get(entry, 0, mark))
                    names << driver->CheckBoxName(kind, entry, 0, mark);
        return names;
    }

    // Looks for the name alone, whatever its value. A browser sends the name of a submit button
    // only when that button was used, so this tells which of two buttons was pressed.
    static bool Posted(const FakeSiteServer::FormPost& post, const QString& name)
    {
        return std::any_of(post.fields.begin(), post.fields.end(), [&](const auto& field) { return field.first == name; });
    }
};

TEST_F(RBankPurchaseTest, AFullSheetIsBoughtThroughBothConfirmationsWithPoints)
{
    OpenForm(1234, KujiToto, KumiNone);
    // The second argument is the number of entries filled; a third one, used further down, changes
    // which marks are set.
    const CheckData sheet = Sheet(KujiToto, 10);

    int mark = Mark();
    ASSERT_TRUE(driver->SendData(sheet, 1));
    EXPECT_EQ(LinesSince(mark), (QStringList { QStringLiteral("シングルデータを送信中... No.1"), QStringLiteral("シングルデータの送信完了"),
                                               QStringLiteral("購入内容確認を表示") }));
    EXPECT_EQ(driver->PagePosition(), clsRBank::PageConfirm);
    ASSERT_EQ(site.Posts().size(), 1u);
    const FakeSiteServer::FormPost vote = site.Posts().at(0);
    EXPECT_EQ(vote.Field(QStringLiteral("kind")), QStringLiteral("toto"));
    EXPECT_EQ(PostedBoxes(vote), Boxes(KujiToto, sheet));
    // Ten entries with one mark in each of 13 positions give 130 boxes. The count keeps the
    // comparison above from passing on two lists that are both too short.
    EXPECT_EQ(PostedBoxes(vote).size(), 10 * 13);
    // Only the first position of each entry is clicked; the others are ticked without their handlers.
    EXPECT_EQ(ClickedBoxes(vote), FirstPositionBoxes(KujiToto, sheet));
    // The last of the two next buttons is pressed.
    EXPECT_TRUE(Posted(vote, QStringLiteral("lower")));
    EXPECT_FALSE(Posted(vote, QStringLiteral("upper")));

    mark = Mark();
    ASSERT_TRUE(driver->PointRadioButtonClick(true));
    // The first click leads from the contents confirmation to the intention confirmation, and the
    // second one below leads on to the complete page. Each of them adds one post.
    ASSERT_TRUE(driver->ActionClick());
    EXPECT_EQ(LinesSince(mark), (QStringList { QStringLiteral("購入にポイントを利用する"), QStringLiteral("購入実行ボタンをクリック"),
                                               QStringLiteral("購入意思確認を表示") }));
    ASSERT_EQ(site.Posts().size(), 2u);
    const FakeSiteServer::FormPost confirm = site.Posts().at(1);
    EXPECT_EQ(confirm.Field(QStringLiteral("Security_Board:Use_Point_Radio")), QStringLiteral("1"));
    EXPECT_FALSE(Posted(confirm, QStringLiteral("security_board:use_point_all")));
    // The first of the two purchase buttons is pressed.
    EXPECT_TRUE(Posted(confirm, QStringLiteral("upper")));
    EXPECT_FALSE(Posted(confirm, QStringLiteral("lower")));

    mark = Mark();
    ASSERT_TRUE(driver->ActionClick());
    EXPECT_EQ(LinesSince(mark), (QStringList { QStringLiteral("購入実行ボタンをクリック"), QStringLiteral("<<<購入完了>>>") }));
    ASSERT_EQ(site.Posts().size(), 3u);
    EXPECT_EQ(site.Posts().at(2).Field(QStringLiteral("intention")), QStringLiteral("yes"));
    EXPECT_EQ(driver->PagePosition(), clsRBank::PageComplete);

    // The next sheet starts from the complete page.
    ASSERT_TRUE(driver->KujiSelect(1234, KujiToto, KumiNone));
    // Three entries of 13 positions give 39 boxes, so marks left over from the full sheet before
    // would show up in the count.
    const CheckData last = Sheet(KujiToto, 3, 1);
    ASSERT_TRUE(driver->SendData(last, 2));
    ASSERT_EQ(site.Posts().size(), 4u);
    EXPECT_EQ(PostedBoxes(site.Posts().at(3)), Boxes(KujiToto, last));
    EXPECT_EQ(PostedBoxes(site.Posts().at(3)).size(), 3 * 13);
}

TEST_F(RBankPurchaseTest, EveryKindAndGroupIsSentBoxByBox)
{
    struct Case {
        const char* name;
        int32_t round;
        KujiType kind;
        Kumi kumi;
        // The kind field of the posted form. It tells minitoto group A from group B, which share
        // one KujiType.
        const char* posted;
    };
    const Case cases[] = {
        { "TotoGoal3", 1234, KujiTotoGoal3, KumiNone, "goal3" }, { "MinitotoA", 1234, KujiMinitoto, KumiA, "minia" },
        { "MinitotoB", 1234, KujiMinitoto, KumiB, "minib" },     { "TotoGoal2", 987, KujiTotoGoal2, KumiNone, "goal2" },
        { "Toto", 1235, KujiToto, KumiNone, "toto" },
    };
    ASSERT_TRUE(LoginAsUser());
    // Counts the posts expected so far and also varies the sheets: the first case sends variant 0
    // as No.1, the second sends variant 1 as No.2.
    size_t posts = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each walk starts from the confirmation page the sheet before it led to.
        ASSERT_TRUE(driver->KujiSelect(c.round, c.kind, c.kumi));
        const CheckData sheet = Sheet(c.kind, 10, int(posts));
        ASSERT_TRUE(driver->SendData(sheet, int(posts) + 1));
        // The counter goes up here, after the sheet and its number have been taken from the old
        // value. GoogleTest evaluates the argument once, so it rises by one per case.
        ASSERT_EQ(site.Posts().size(), ++posts);
        const FakeSiteServer::FormPost vote = site.Posts().back();
        EXPECT_EQ(vote.Field(QStringLiteral("kind")), QString::fromUtf8(c.posted));
        EXPECT_EQ(vote.Field(QStringLiteral("form")), QStringLiteral("SINGLE"));
        EXPECT_EQ(PostedBoxes(vote), Boxes(c.kind, sheet));
        EXPECT_EQ(ClickedBoxes(vote), FirstPositionBoxes(c.kind, sheet));
    }
}

TEST_F(RBankPurchaseTest, ThePageHoldsExactlyTheSheetSentWhateverWasTickedBefore)
{
    struct Case {
        const char* name;
        CheckData before;
        CheckData sent;
    };
    const Case cases[] = {
        { "TheSameSheetTwice", Sheet(KujiMinitoto, 10), Sheet(KujiMinitoto, 10) },
        { "AShortSheetAfterAFullOne", Sheet(KujiMinitoto, 10), Sheet(KujiMinitoto, 4, 2) },
        { "AFullSheetAfterAShortOne", Sheet(KujiMinitoto, 3, 1), Sheet(KujiMinitoto, 10, 2) },
    };
    OpenForm(1234, KujiMinitoto, KumiA);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Loading the form again clears the ticks of the case before, so the sheet in before is
        // the whole starting state.
        ASSERT_TRUE(Open(QStringLiteral("/MS/main/toto/input.html?r=1234&k=minia&m=single")));
        // Ticked on this page, as a send that did not get on to the next page leaves it.
        ASSERT_TRUE(driver->SetSingleCheck(KujiMinitoto, c.before));
        // The server still holds the posts of earlier cases, so one more than this count is
        // expected, not a total of one.
        const size_t posts = site.Posts().size();
        ASSERT_TRUE(driver->SendData(c.sent, 2));
        ASSERT_EQ(site.Posts().size(), posts + 1);
        const FakeSiteServer::FormPost vote = site.Posts().back();
        EXPECT_EQ(PostedBoxes(vote), Boxes(KujiMinitoto, c.sent));
        // The first ticking clicked its first-position boxes; the send clicks only those that differ.
        QStringList clicked = FirstPositionBoxes(KujiMinitoto, c.before);
        // A box that differs is clicked whichever way it has to change. Where an entry's mark
        // moves from one box to another, both are added, the old one to clear it and the new one
        // to set it. For the same sheet sent twice nothing is added, and the clicks of the first
        // ticking are all there is.
        for (int entry = 0; entry < 10; ++entry)
            for (int mark = 0; mark < 3; ++mark)
                if (c.before.Get(entry, 0, mark) != c.sent.Get(entry, 0, mark))
                    clicked << driver->CheckBoxName(KujiMinitoto, entry, 0, mark);
        EXPECT_EQ(ClickedBoxes(vote), clicked);
    }
}

TEST_F(RBankPurchaseTest, SendDataSaysWhyASheetWasNotSent)
{
    struct Case {
        const char* name;
        const char* page;
        CheckData sheet;
        QStringList lines;
    };
    // The cases stop at successive stages: before the sending line, while the boxes are ticked,
    // and after ticking when no button is found. In the last one the completion line is already
    // logged although nothing was posted, so that line is no proof of a post.
    const Case cases[] = {
        { "NotTheForm", "/MS/main/toto/buy.html", Sheet(KujiToto, 10), { QStringLiteral("送信用ページが表示されていません") } },
        { "ASheetOfAnotherKind", "/MS/main/toto/input.html?k=toto&m=single", Sheet(KujiTotoGoal2, 10),
          { QStringLiteral("シングルデータを送信中... No.3"), QStringLiteral("シングルのチェックに失敗") } },
        { "AMarkedBoxTwiceOnThePage", "/MS/main/toto/input.html?k=toto&m=single&dup=1", Sheet(KujiToto, 1),
          { QStringLiteral("シングルデータを送信中... No.3"), QStringLiteral("シングルのチェックに失敗") } },
        { "NoNextButton", "/MS/main/toto/input.html?k=toto&m=single&nonext=1", Sheet(KujiToto, 10),
          { QStringLiteral("シングルデータを送信中... No.3"), QStringLiteral("シングルデータの送信完了"),
            QStringLiteral("次へ(確認)ボタンが見つかりません") } },
    };
    ASSERT_TRUE(LoginAsUser());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Open(QString::fromUtf8(c.page)));
        const int mark = Mark();
        EXPECT_FALSE(driver->SendData(c.sheet, 3));
        EXPECT_EQ(LinesSince(mark), c.lines);
    }
    // Checked after the loop because none of the cases may post anything, even those that ticked
    // boxes first.
    EXPECT_TRUE(site.Posts().empty());

    // The same page with the doubled box sends a sheet that does not mark it.
    ASSERT_TRUE(Open(QStringLiteral("/MS/main/toto/input.html?k=toto&m=single&dup=1")));
    const CheckData other = Sheet(KujiToto, 1, 1);
    // Holds the precondition of this part: the home box of the first entry and position is the
    // doubled one, and this variant must leave it unmarked.
    ASSERT_FALSE(other.Get(0, 0, MarkHome));
    EXPECT_TRUE(driver->SendData(other, 4));
}

TEST_F(RBankPurchaseTest, TheFormsLotteryIsTheFirstNameAfterItsCaption)
{
    struct Case {
        const char* name;
        const char* divs;
        KujiType kind;
    };
    // Blanks and letter case in a lottery name do not count, but the caption has to match exactly,
    // so one trailing blank gives KujiNone. Unknown texts after the caption are passed over:
    // "第1234回" is skipped, "toto GOAL2" is taken, and the later "toto" is ignored. Both minitoto
    // groups give the same type, while an unknown group gives none.
    const Case cases[] = {
        { "Toto", "div=くじの種類&div=toto", KujiToto },
        { "BlanksAndLetterCase", "div=くじの種類&div=%20TOTO%20goal%203%20", KujiTotoGoal3 },
        { "MinitotoA", "div=くじの種類&div=mini%20toto-A組", KujiMinitoto },
        { "MinitotoB", "div=くじの種類&div=Mini%20Toto-B組", KujiMinitoto },
        { "TotoGoal2AfterOtherTexts", "div=くじの種類&div=第1234回&div=toto%20GOAL2&div=toto", KujiTotoGoal2 },
        { "ANameBeforeTheCaption", "div=toto&div=くじの種類&div=mini%20toto-A組", KujiMinitoto },
        { "NoCaption", "div=toto&div=totoGOAL3", KujiNone },
        { "ACaptionWithABlank", "div=くじの種類%20&div=toto", KujiNone },
        { "AnUnknownGroup", "div=くじの種類&div=mini%20toto-C組", KujiNone },
    };
    ASSERT_TRUE(LoginAsUser());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Open(QStringLiteral("/MS/main/probe.html?h1=購入内容入力&") + QString::fromUtf8(c.divs)));
        EXPECT_EQ(driver->GetKujiType(), c.kind);
    }
}

TEST_F(RBankPurchaseTest, SendDataIsTrueOnlyOnTheConfirmationPage)
{
    OpenForm(1234, KujiTotoGoal3, KumiNone);
    // The bank sends the form back.
    site.Handle(QStringLiteral("/MS/main/toto/confirm.html"), [](const FakeSiteServer::FormPost&) {
        return FakeSiteServer::Reply { QStringLiteral("<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>入力エラー</title></head>"
                                                      "<body><h1>購入内容入力</h1><p>入力内容に誤りがあります。</p></body></html>") };
    });
    const int mark = Mark();
    EXPECT_FALSE(driver->SendData(Sheet(KujiTotoGoal3, 10), 1));
    // The completion line is logged once the boxes are ticked, before the answer is known. The
    // last line names the form shown again, and that page makes the result false.
    EXPECT_EQ(LinesSince(mark), (QStringList { QStringLiteral("シングルデータを送信中... No.1"), QStringLiteral("シングルデータの送信完了"),
                                               QStringLiteral("購入内容入力を表示") }));
}

TEST_F(RBankPurchaseTest, PointChoiceTicksTheWantedRadioButton)
{
    struct Case {
        const char* name;
        bool use;
        const char* posted;
        const char* line;
    };
    const Case cases[] = {
        { "UsePoints", true, "1", "購入にポイントを利用する" },
        { "NoPoints", false, "0", "購入にポイントを利用しない" },
    };
    ASSERT_TRUE(LoginAsUser());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Open(QStringLiteral("/MS/main/toto/confirm.html")));
        // The user's choice on the page before is turned round.
        ASSERT_TRUE(driver->PointRadioButtonClick(!c.use));
        const int mark = Mark();
        ASSERT_TRUE(driver->PointRadioButtonClick(c.use));
        // One line is expected, since the opposite choice was logged before the mark was taken.
        EXPECT_EQ(LinesSince(mark), QStringList { QString::fromUtf8(c.line) });
        ASSERT_TRUE(driver->ActionClick());
        EXPECT_EQ(site.Posts().back().Field(QStringLiteral("Security_Board:Use_Point_Radio")), QString::fromUtf8(c.posted));
    }

    ASSERT_TRUE(Open(QStringLiteral("/MS/main/toto/top.html")));
    const int mark = Mark();
    // This page has no point choice; the call reports that through its result alone and logs
    // nothing.
    EXPECT_FALSE(driver->PointRadioButtonClick(true));
    EXPECT_EQ(LinesSince(mark), QStringList());
}

TEST_F(RBankPurchaseTest, ActionClickSucceedsOnlyOnThePageItLeadsTo)
{
    // The heading is filled in for each case and decides the page code the driver gives to the
    // answer.
    const QString unexpected = QStringLiteral("<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>toto</title></head><body><h1>%1</h1>"
                                              "<p><a href=\"buy.html\">toto購入</a></p></body></html>");
    struct Case {
        const char* name;
        const char* page;
        // The address whose answer is replaced, or null when the case leaves the site as it is.
        const char* answered;
        const char* heading;
        QStringList lines;
    };
    // The page accepted depends on where the click was made: 15 after the contents confirmation,
    // 16 after the intention confirmation. Code 14 after the intention page is therefore a
    // failure, and so is 16 when the intention page was skipped. The complete line is logged in
    // that case too, so it does not mean success by itself. In the last case the click line comes
    // before the search for the button.
    const Case cases[] = {
        { "TheConfirmationAgain", "/MS/main/toto/intention.html", "/MS/main/toto/complete.html", "購入内容確認",
          { QStringLiteral("購入実行ボタンをクリック"), QStringLiteral("購入内容確認を表示"),
            QStringLiteral("購入実行の結果ではないページを表示 (ページ 14)") } },
        { "TheIntentionConfirmationSkipped", "/MS/main/toto/confirm.html", "/MS/main/toto/intention.html", "購入完了",
          { QStringLiteral("購入実行ボタンをクリック"), QStringLiteral("<<<購入完了>>>"),
            QStringLiteral("購入実行の結果ではないページを表示 (ページ 16)") } },
        { "APageNotForIt", "/MS/main/probe.html?h1=%E5%8F%82%E8%80%83&input=購入実行", nullptr, nullptr,
          { QStringLiteral("購入実行ボタンをクリック"), QStringLiteral("<<<購入完了>>>"),
            QStringLiteral("購入実行の結果ではないページを表示 (ページ 16)") } },
        { "NoPurchaseButton", "/MS/main/toto/input.html?k=toto&m=single", nullptr, nullptr,
          { QStringLiteral("購入実行ボタンをクリック"), QStringLiteral("購入実行ボタンが見つかりません") } },
    };
    ASSERT_TRUE(LoginAsUser());
    // Each answer stands for the rest of the test: no case shows a page answered for one before it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.answered) {
            // The page text is built now and kept inside the handler by value, because the handler
            // stays in place after this pass of the loop.
            site.Handle(QString::fromUtf8(c.answered), [page = unexpected.arg(QString::fromUtf8(c.heading))](const FakeSiteServer::FormPost&) {
                return FakeSiteServer::Reply { page };
            });
        }
        ASSERT_TRUE(Visit(Address(QString::fromUtf8(c.page))));
        const int mark = Mark();
        EXPECT_FALSE(driver->ActionClick());
        EXPECT_EQ(LinesSince(mark), c.lines);
    }
}

TEST_F(RBankPurchaseTest, LogoutGoesThroughTheConfirmationAndIsNeverTrue)
{
    ASSERT_TRUE(LoginAsUser());
    ASSERT_TRUE(Visit(Address(QStringLiteral("/MS/main/menu.html"))));
    codes.clear();
    // The menu's link names its command in lower case.
    EXPECT_FALSE(driver->Logout());
    // Logout returns before the confirmation page has been reported, so its code has to be waited
    // for. The codes were cleared after the menu page so that this one stands alone.
    ASSERT_TRUE(WaitFor([this] { return !codes.empty(); }));
    EXPECT_EQ(codes, std::vector<PageCode> { clsRBank::PageLogoutConfirm });
    EXPECT_EQ(Lines().last(), QStringLiteral("ログアウトを表示"));

    const QString bye = Address(QStringLiteral("/MS/bye.html?COMMAND=LOGOUT_START"));
    // The goodbye page lies outside the tracked part of the site and raises no code, so the test
    // waits for its address instead.
    EXPECT_TRUE(ReportedAfter([this] { EXPECT_FALSE(driver->Logout()); }, bye));
    EXPECT_EQ(driver->Ie().document().url(), bye);

    const int mark = Mark();
    // The goodbye page offers no logout link, so a third call finds nothing to click.
    EXPECT_FALSE(driver->Logout());
    EXPECT_EQ(LinesSince(mark), QStringList { QStringLiteral("ログアウトが見つかりません") });
}

}
