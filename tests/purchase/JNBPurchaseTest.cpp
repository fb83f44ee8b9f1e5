#include "JNBSiteFixture.h"

using namespace Lottery;

namespace {

class JNBPurchaseTest : public JNBSiteFixture {
protected:
    // The boxes of the sheet's last position, the ones whose click runs the page's handler.
    [[nodiscard]] QStringList LastPositionBoxes(KujiType kind, const CheckData& sheet) const
    {
        QStringList names;
        const int last = PositionCount(kind) - 1;
        for (int entry = 0; entry < 10; ++entry)
            for (int mark = 0; mark < MarkCount(kind); ++mark)
                if (sheet.Get(entry, last, mark))
                    names << driver->CheckBoxName(kind, entry, last, mark);
        return names;
    }
};

TEST_F(JNBPurchaseTest, EveryKindAndGroupIsBoughtFromTheRoundsLinkToTheCompletePage)
{
    struct Case {
        const char* name;
        KujiType kind;
        Kumi kumi;
        // The sales number of the round's link of the lottery; the links before it must be passed over.
        const char* serial;
    };
    // The GOAL forms have only "次へ" buttons, the others only "確認".
    const Case cases[] = {
        { "toto", KujiToto, KumiNone, "30" },
        { "totoGOAL3", KujiTotoGoal3, KumiNone, "31" },
        { "totoGOAL2", KujiTotoGoal2, KumiNone, "32" },
        { "minitoto A", KujiMinitoto, KumiA, "33" },
        { "minitoto B", KujiMinitoto, KumiB, "34" },
    };
    ASSERT_TRUE(LoginAsUser());
    int shift = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // From the complete page of the one before, the walk goes back by the welcome page.
        int mark = Mark();
        codes.clear();
        ASSERT_TRUE(driver->KujiSelect(123, c.kind, c.kumi));
        EXPECT_EQ(codes.back(), clsJNB::PageInput);
        EXPECT_EQ(ShownQuery().queryItemValue(QStringLiteral("serial")), QString::fromLatin1(c.serial));
        EXPECT_EQ(LinesSince(mark).mid(LinesSince(mark).size() - 3),
                  (QStringList { QStringLiteral("JNB-totoを表示"), QStringLiteral("JNB-toto くじ購入を表示"), QStringLiteral("入力を表示") }));
        EXPECT_EQ(driver->GetKujiType(), c.kind);

        const CheckData sheet = Sheet(c.kind, 10, shift++);
        mark = Mark();
        ASSERT_TRUE(driver->SendData(sheet, shift));
        EXPECT_EQ(LinesSince(mark), (QStringList { QStringLiteral("シングルデータを送信中... No.") + QString::number(shift),
                                                   QStringLiteral("シングルデータの送信完了"), QStringLiteral("確認を表示") }));
        EXPECT_EQ(driver->PagePosition(), clsJNB::PageConfirm);
        // The form's own button was pressed, not the one above the sheet of the same caption.
        EXPECT_EQ(site.Hits(QStringLiteral("/toto/details.html")), 0);
        const std::vector<FakeSiteServer::FormPost> posts = SheetPosts();
        ASSERT_EQ(posts.size(), size_t(shift));
        EXPECT_EQ(PostedBoxes(posts.back()), Boxes(c.kind, sheet));
        // Only the last position of each entry is clicked; the others are ticked without their handlers.
        EXPECT_EQ(ClickedBoxes(posts.back()), LastPositionBoxes(c.kind, sheet));
        EXPECT_EQ(posts.back().Field(QStringLiteral("c")), QString::number(SiteDriver::CommodityId(c.kind, c.kumi)));

        mark = Mark();
        ASSERT_TRUE(driver->ActionClick());
        ASSERT_TRUE(driver->ActionClick());
        EXPECT_EQ(LinesSince(mark), (QStringList { QStringLiteral("確定ボタンをクリック"), QStringLiteral("意思確認を表示"),
                                                   QStringLiteral("申し込みボタンをクリック"), QStringLiteral("<<<購入完了>>>") }));
        EXPECT_EQ(driver->PagePosition(), clsJNB::PageComplete);
    }
}

TEST_F(JNBPurchaseTest, KujiSelectFindsOnlyTheRoundsLinkOfTheLottery)
{
    struct Case {
        const char* name;
        int32_t round;
        KujiType kind;
        Kumi kumi;
        bool selected;
        // The sales number of the link taken, or the line of a lottery not on sale.
        const char* outcome;
    };
    const Case cases[] = {
        { "round of one lottery", 124, KujiToto, KumiNone, true, "40" },
        { "lottery not sold in the round", 124, KujiTotoGoal2, KumiNone, false, "第124回 GOAL2 は購入出来ません" },
        { "round not on sale", 125, KujiToto, KumiNone, false, "第125回 toto は購入出来ません" },
        { "minitoto without its group", 123, KujiMinitoto, KumiNone, false, "第123回 minitoto は購入出来ません" },
        // No lottery has no product code to look for, so the schedule's link, whose code is no
        // number, is not taken for it.
        { "no lottery", 123, KujiNone, KumiNone, false, "第123回  は購入出来ません" },
        // An empty round field is -1: no link text can begin with 第-0001回.
        { "empty round field", -1, KujiToto, KumiNone, false, "第-1回 toto は購入出来ません" },
    };
    ASSERT_TRUE(LoginAsUser());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int mark = Mark();
        EXPECT_EQ(driver->KujiSelect(c.round, c.kind, c.kumi), c.selected);
        if (c.selected) {
            EXPECT_EQ(driver->PagePosition(), clsJNB::PageInput);
            EXPECT_EQ(ShownQuery().queryItemValue(QStringLiteral("serial")), QString::fromLatin1(c.outcome));
        } else {
            EXPECT_EQ(LinesSince(mark).last(), QString::fromUtf8(c.outcome));
            EXPECT_EQ(driver->PagePosition(), clsJNB::PageKujiList);
        }
    }

    // Round 0 stops on the toto page without a line of its own.
    const int mark = Mark();
    ASSERT_TRUE(driver->KujiSelect(0, KujiToto, KumiNone));
    EXPECT_EQ(LinesSince(mark).last(), QStringLiteral("JNB-toto くじ購入を表示"));
    EXPECT_EQ(driver->PagePosition(), clsJNB::PageKujiList);
}

TEST_F(JNBPurchaseTest, TheWalkReachesTheTotoPageByEachWayBackToTheWelcomePage)
{
    struct Case {
        const char* name;
        QString page;
        // The address the walk came back to the welcome page by; empty when it was there already.
        const char* by;
    };
    const Case cases[] = {
        { "welcome page", QStringLiteral("/welcome.html"), "" },
        { "toWelcome first", QStringLiteral("/toto/details.html"), "toWelcome" },
        { "ln0001 without toWelcome", QStringLiteral("/toto/complete.html?c=1"), "ln0001" },
    };
    ASSERT_TRUE(LoginAsUser());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Open(c.page));
        const int before = site.Hits(QStringLiteral("/welcome.html"));
        ASSERT_TRUE(driver->TotoMenu());
        EXPECT_EQ(driver->PagePosition(), clsJNB::PageKujiList);
        EXPECT_EQ(site.Hits(QStringLiteral("/welcome.html")), before + (*c.by ? 1 : 0));
    }
}

TEST_F(JNBPurchaseTest, ThePageHoldsExactlyTheLastSheetSentWhateverWasTickedBefore)
{
    struct Case {
        const char* name;
        KujiType kind;
        CheckData first;
        CheckData last;
    };
    const Case cases[] = {
        { "same toto sheet twice", KujiToto, Sheet(KujiToto, 10), Sheet(KujiToto, 10) },
        { "short minitoto sheet after a full one", KujiMinitoto, Sheet(KujiMinitoto, 10), Sheet(KujiMinitoto, 3, 1) },
    };
    ASSERT_TRUE(LoginAsUser());
    driver->Timeout(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The bank answers the first press with an error on the same page, the marks left ticked.
        const int code = SiteDriver::CommodityId(c.kind, c.kind == KujiMinitoto ? KumiA : KumiNone);
        ASSERT_TRUE(Open(QStringLiteral("/toto/single.html?refuse=1&round=0123&c=") + QString::number(code)));
        const size_t posts = SheetPosts().size();
        EXPECT_FALSE(driver->SendData(c.first, 1));
        EXPECT_EQ(Lines().last(), QStringLiteral("処理がタイムアウトしました"));
        EXPECT_EQ(SheetPosts().size(), posts);
        ASSERT_TRUE(driver->SendData(c.last, 2));
        ASSERT_EQ(SheetPosts().size(), posts + 1);
        EXPECT_EQ(PostedBoxes(SheetPosts().back()), Boxes(c.kind, c.last));
    }
}

TEST_F(JNBPurchaseTest, SendDataNeedsASingleEntryPageItsSheetAndItsButton)
{
    struct Case {
        const char* name;
        QString page;
        CheckData sheet;
        QStringList lines;
    };
    const Case cases[] = {
        { "not a single-entry page", QStringLiteral("/toto/index.html"), Sheet(KujiToto, 10),
          { QStringLiteral("シングルページが表示されていません") } },
        { "sheet of another kind", QStringLiteral("/toto/single.html?c=1"), Sheet(KujiTotoGoal2, 10),
          { QStringLiteral("シングルデータを送信中... No.7"), QStringLiteral("シングルのチェックに失敗") } },
        { "a marked box twice on the page", QStringLiteral("/toto/single.html?c=5&dup=1"), Sheet(KujiTotoGoal2, 1),
          { QStringLiteral("シングルデータを送信中... No.7"), QStringLiteral("シングルのチェックに失敗") } },
        { "no next button", QStringLiteral("/toto/single.html?c=2&nonext=1"), Sheet(KujiTotoGoal3, 10),
          { QStringLiteral("シングルデータを送信中... No.7"), QStringLiteral("シングルデータの送信完了"), QStringLiteral("次へボタンが見つかりません") } },
        { "no confirm button", QStringLiteral("/toto/single.html?c=7&nonext=1"), Sheet(KujiMinitoto, 10),
          { QStringLiteral("シングルデータを送信中... No.7"), QStringLiteral("シングルデータの送信完了"), QStringLiteral("確認ボタンが見つかりません") } },
    };
    ASSERT_TRUE(LoginAsUser());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Open(c.page));
        const int mark = Mark();
        EXPECT_FALSE(driver->SendData(c.sheet, 7));
        EXPECT_EQ(LinesSince(mark), c.lines);
    }
    EXPECT_EQ(SheetPosts().size(), 0u);

    // A sheet whose next page is not the purchase confirmation is not sent.
    site.Handle(QStringLiteral("/toto/confirm.html"), [](const FakeSiteServer::FormPost&) {
        return FakeSiteServer::Reply { QStringLiteral("<html><head><title>x</title></head><body><h1>購入内容</h1></body></html>") };
    });
    ASSERT_TRUE(Open(QStringLiteral("/toto/single.html?c=1")));
    const int mark = Mark();
    EXPECT_FALSE(driver->SendData(Sheet(KujiToto, 2), 8));
    EXPECT_EQ(LinesSince(mark).last(), QStringLiteral("購入内容を表示"));
}

TEST_F(JNBPurchaseTest, ActionClickPressesOnlyTheButtonOfItsPageAndOnlyTakesItsResult)
{
    ASSERT_TRUE(LoginAsUser());
    struct Case {
        const char* name;
        QString page;
        QStringList lines;
    };
    const Case cases[] = {
        // The bank shows a disabled copy of the button above the form: the form's own decides.
        { "disabled button", QStringLiteral("/toto/confirm.html?c=1&disabled=1"), { QStringLiteral("確定ボタンが無効です") } },
        // Any page but the two confirmations looks for an empty caption, which names no button,
        // though the page has inputs of an empty value.
        { "input page", QStringLiteral("/toto/single.html?c=1"), { QStringLiteral("ボタンが見つかりません") } },
        { "complete page", QStringLiteral("/toto/complete.html?c=1"), { QStringLiteral("ボタンが見つかりません") } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Open(c.page));
        const size_t posts = site.Posts().size();
        const int mark = Mark();
        EXPECT_FALSE(driver->ActionClick());
        EXPECT_EQ(LinesSince(mark), c.lines);
        EXPECT_EQ(site.Posts().size(), posts);
    }

    // The intention confirmation's "申し込み" must lead to the complete page, not back to the input.
    ASSERT_TRUE(Open(QStringLiteral("/toto/confirm.html?c=1")));
    ASSERT_TRUE(driver->ActionClick());
    site.Handle(QStringLiteral("/toto/complete.html"), [](const FakeSiteServer::FormPost&) {
        return FakeSiteServer::Reply { QStringLiteral("<html><head><title>x</title></head><body><h1>totoシングル購入</h1>"
                                                      "<ol><li class=\"here\">入力</li></ol></body></html>") };
    });
    int mark = Mark();
    EXPECT_FALSE(driver->ActionClick());
    EXPECT_EQ(LinesSince(mark), (QStringList { QStringLiteral("申し込みボタンをクリック"), QStringLiteral("入力を表示"),
                                               QStringLiteral("申し込みの結果ではないページを表示 (ページ 12)") }));

    // The bank answers "確定" with its winning inquiry instead of the intention confirmation.
    site.Handle(QStringLiteral("/toto/intention.html"), [](const FakeSiteServer::FormPost&) {
        return FakeSiteServer::Reply { QStringLiteral("<html><head><title>x</title></head><body><h1>当せん照会・購入履歴</h1></body></html>") };
    });
    ASSERT_TRUE(Open(QStringLiteral("/toto/confirm.html?c=1")));
    mark = Mark();
    EXPECT_FALSE(driver->ActionClick());
    EXPECT_EQ(LinesSince(mark), (QStringList { QStringLiteral("確定ボタンをクリック"), QStringLiteral("当せん照会・購入履歴を表示"),
                                               QStringLiteral("確定の結果ではないページを表示 (ページ 21)") }));
}

TEST_F(JNBPurchaseTest, LogoutTakesTheFirstLogoutLinkAndIsFalseWhateverHappened)
{
    struct Case {
        const char* name;
        QString page;
        // The logout call the page was left by; empty when there was none.
        const char* by;
    };
    const Case cases[] = {
        { "nbLogout before ln0002", QStringLiteral("/welcome.html"), "nbLogout" },
        { "ln0002 alone", QStringLiteral("/toto/index.html"), "ln0002" },
        { "no logout link", QStringLiteral("/toto/details.html"), "" },
    };
    ASSERT_TRUE(LoginAsUser());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Open(c.page, c.page == QStringLiteral("/welcome.html") ? 2 : 1));
        const int mark = Mark();
        codes.clear();
        EXPECT_FALSE(driver->Logout());
        if (!*c.by) {
            EXPECT_EQ(LinesSince(mark), QStringList { QStringLiteral("ログアウトが見つかりません") });
            continue;
        }
        EXPECT_EQ(LinesSince(mark), QStringList());
        ASSERT_TRUE(WaitFor([&] { return !codes.empty(); }));
        EXPECT_EQ(ShownPath(), QStringLiteral("/logout.html"));
        EXPECT_EQ(ShownQuery().queryItemValue(QStringLiteral("by")), QString::fromLatin1(c.by));
    }
}

}
