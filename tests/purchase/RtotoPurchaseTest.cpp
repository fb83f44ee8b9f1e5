/*
 * Takes purchases through the fake Rakuten toto store and checks what the steps log, post and
 * show. The full path is OpenStore, KujiSelect for the round and lottery, SendData for the sheet,
 * LoginClick where the store asks for a login, then ActionClick twice, once to choose the payment
 * and once to buy. Steps act on the page the driver stands on, so their order matters, and tests
 * that begin midway open that page by its address. The boxes posted are compared with names worked
 * out from the sheet, not from the driver. Other tests damage or replace store pages to see that a
 * step refuses them.
 */
#include "RtotoStoreFixture.h"

using namespace Lottery;

namespace {

class RtotoPurchaseTest : public RtotoStoreFixture {
protected:
    // The walk to the single entry form of the round and lottery, up to the form shown.
    bool SelectForm(int32_t round, KujiType kind, Kumi kumi = KumiNone)
    {
        // KujiSelect also returns true for round 0, where it stops on the purchase page. No form
        // follows then, so a real round has to be given or the wait below runs out.
        if (!driver->KujiSelect(round, kind, kumi))
            return false;
        // The single entry form is still loading; the page tracker tells when it is there.
        const size_t before = codes.size();
        // The count was taken after KujiSelect returned, so the pages of its own walk do not end
        // the wait. A new page other than the form gives false.
        return WaitFor([&] { return codes.size() > before; }) && codes.back() == clsRtoto::PageYosoInput;
    }

    // The newsletter box of the payment-method page shown.
    [[nodiscard]] bool NewsletterTicked() const
    {
        // Needs the payment choice in the driver's window; elsewhere there is no such box to read.
        return driver->Ie().document().getElementsByName(QStringLiteral("news_letter_chk")).item(0).status();
    }
};

TEST_F(RtotoPurchaseTest, AVisitorSendsASheetLogsInAtTheMemberLoginPaysByBankAndBuys)
{
    ASSERT_TRUE(OpenStore());
    ASSERT_TRUE(SelectForm(1234, KujiToto));
    EXPECT_EQ(driver->GetKujiType(), KujiToto);
    const CheckData sheet = Sheet(KujiToto, 10);

    int mark = Mark();
    ASSERT_TRUE(driver->SendData(sheet, 1));
    EXPECT_EQ(LinesSince(mark), (QStringList { QStringLiteral("シングルデータを送信中... No.1"), QStringLiteral("シングルデータの送信完了"),
                                               QStringLiteral("ログインを表示") })) << Log();
    EXPECT_EQ(driver->PagePosition(), clsRtoto::PageLogin);
    // Asserted before the post is read, so a sheet that never arrived ends the test here.
    ASSERT_EQ(site.Posts().size(), 1u);
    const FakeSiteServer::FormPost sent = site.Posts().at(0);
    EXPECT_EQ(sent.path, QStringLiteral("/toto/vote/memberLogin"));
    // SheetBoxes takes the entries and marks from the sheet and just the game codes from the post,
    // so a wrong tick by the driver cannot slip into the expected side.
    EXPECT_EQ(PostedBoxes(sent), SheetBoxes(KujiToto, sheet, sent));
    // Ten entries with one mark at each of 13 positions make 130 boxes. The count also rules out
    // two empty sets that would compare equal.
    EXPECT_EQ(PostedBoxes(sent).size(), 10 * 13);
    // Only the first position's boxes are clicked; the others are ticked without their handlers.
    EXPECT_EQ(ClickedBoxes(sent), FirstPositionBoxes(KujiToto, sheet, sent));

    // The user has typed the login data.
    ASSERT_TRUE(driver->LoginClick());
    EXPECT_EQ(driver->PagePosition(), clsRtoto::PagePayment);
    EXPECT_FALSE(NewsletterTicked());

    mark = Mark();
    // ActionClick goes by the page shown. On the payment choice it presses the button of the given
    // payment; the same call further down, on the confirmation, presses the purchase button.
    ASSERT_TRUE(driver->ActionClick(clsRtoto::PayRakutenBank));
    EXPECT_EQ(LinesSince(mark), (QStringList { QStringLiteral("支払ボタン(楽天銀行)をクリック"), QStringLiteral("購入内容確認を表示") })) << Log();
    ASSERT_EQ(site.Posts().size(), 2u);
    const FakeSiteServer::FormPost payment = site.Posts().at(1);
    EXPECT_EQ(payment.path, QStringLiteral("/toto/vote/confirm/"));
    // A browser posts the submit button pressed and leaves unticked boxes out. The two button
    // names differ in case alone, so these fields show that rbank was pressed and RBANK was not,
    // that the newsletter box was off, and that the shop's box was still sent with 1.
    EXPECT_EQ(payment.Field(QStringLiteral("rbank")), QStringLiteral("楽天銀行口座で支払う"));
    EXPECT_EQ(payment.Field(QStringLiteral("RBANK")), QString());
    EXPECT_EQ(payment.Field(QStringLiteral("news_letter_chk")), QString());
    EXPECT_EQ(payment.Field(QStringLiteral("news_letter_chk_shop")), QStringLiteral("1"));

    mark = Mark();
    ASSERT_TRUE(driver->ActionClick(clsRtoto::PayRakutenBank));
    EXPECT_EQ(LinesSince(mark), (QStringList { QStringLiteral("購入ボタンをクリック"), QStringLiteral("<<<購入完了>>>") })) << Log();
    EXPECT_EQ(driver->PagePosition(), clsRtoto::PageComplete);
    ASSERT_EQ(site.Posts().size(), 3u);
    // The first of the page's two purchase buttons.
    EXPECT_EQ(site.Posts().at(2).path, QStringLiteral("/toto/vote/complete/"));
    EXPECT_EQ(site.Posts().at(2).Field(QStringLiteral("buy_top")), QStringLiteral("購入する"));
    EXPECT_EQ(site.Posts().at(2).Field(QStringLiteral("buy_bottom")), QString());
}

TEST_F(RtotoPurchaseTest, AMemberGoesFromTheSheetStraightToThePaymentChoiceAndPaysByCard)
{
    ASSERT_TRUE(OpenStore());
    // Logged in once, the browser is the store's member.
    ASSERT_TRUE(OpenAddress(login.Url(QStringLiteral("/rms/nid/login.html?service="))
                            + QString::fromLatin1(QUrl::toPercentEncoding(site.Url(QStringLiteral("/toto/vote/payment/")))))) << Log();
    // The login service sends the browser back to the payment choice, the page LoginClick needs
    // for success. The walk to the form below therefore starts from there and not from the single
    // purchase page.
    ASSERT_TRUE(driver->LoginClick());

    ASSERT_TRUE(SelectForm(1234, KujiMinitoto, KumiA));
    const CheckData sheet = Sheet(KujiMinitoto, 3, 1);
    ASSERT_TRUE(driver->SendData(sheet, 7));
    EXPECT_EQ(Lines().last(), QStringLiteral("支払い方法選択を表示"));
    EXPECT_EQ(driver->PagePosition(), clsRtoto::PagePayment);
    EXPECT_FALSE(NewsletterTicked());
    const FakeSiteServer::FormPost sent = site.Posts().back();
    // A member's sheet goes straight to the payment address; a visitor's goes to memberLogin.
    EXPECT_EQ(sent.path, QStringLiteral("/toto/vote/payment/"));
    EXPECT_EQ(PostedBoxes(sent), SheetBoxes(KujiMinitoto, sheet, sent));
    // Three entries of five positions, 15 boxes.
    EXPECT_EQ(PostedBoxes(sent).size(), 3 * 5);

    const int mark = Mark();
    ASSERT_TRUE(driver->ActionClick(clsRtoto::PayRakutenCard));
    EXPECT_EQ(LinesSince(mark).first(), QStringLiteral("支払ボタン(楽天カード)をクリック"));
    EXPECT_EQ(site.Posts().back().Field(QStringLiteral("kc_card")), QStringLiteral("楽天カードで支払う"));
    // The first press led to the confirmation, so this one buys.
    ASSERT_TRUE(driver->ActionClick(clsRtoto::PayRakutenCard));
    EXPECT_EQ(Lines().last(), QStringLiteral("<<<購入完了>>>"));
}

TEST_F(RtotoPurchaseTest, EveryKindAndGroupIsReachedAndSentOneAfterAnother)
{
    struct Case {
        const char* name;
        KujiType kind;
        Kumi kumi;
        // Boxes one entry ticks, one for each position. The goal lotteries have a home and an away
        // position for each match, so two matches give 4 and three give 6; the others have one
        // position for each match.
        int positions;
    };
    // In the store's order the kinds stand on the page with their texts written in each of its ways.
    const Case cases[] = {
        { "totoGOAL2", KujiTotoGoal2, KumiNone, 4 },
        { "totoGOAL3", KujiTotoGoal3, KumiNone, 6 },
        { "minitoto B", KujiMinitoto, KumiB, 5 },
        { "minitoto A", KujiMinitoto, KumiA, 5 },
        { "toto", KujiToto, KumiNone, 13 },
    };
    ASSERT_TRUE(OpenStore());
    // As a member every sheet leads to the payment choice, whose menu leads on.
    ASSERT_TRUE(Open(QStringLiteral("/toto/vote/payment/?member=1")));
    // Runs from 1 to 5 over the cases, and serves both as Sheet's third argument and as the number
    // given to SendData.
    int shift = 0;
    for (const Case& c : cases) {
        // From the second case on, this starts at the payment choice that the sheet before led to.
        ASSERT_TRUE(SelectForm(1234, c.kind, c.kumi)) << c.name << Log();
        EXPECT_EQ(driver->GetKujiType(), c.kind) << c.name;
        const CheckData sheet = Sheet(c.kind, 10, ++shift);
        ASSERT_TRUE(driver->SendData(sheet, shift)) << c.name;
        const FakeSiteServer::FormPost sent = site.Posts().back();
        EXPECT_EQ(PostedBoxes(sent), SheetBoxes(c.kind, sheet, sent)) << c.name;
        // From 40 boxes for totoGOAL2 up to 130 for toto.
        EXPECT_EQ(PostedBoxes(sent).size(), 10 * c.positions) << c.name;
        EXPECT_EQ(ClickedBoxes(sent), FirstPositionBoxes(c.kind, sheet, sent)) << c.name;
    }
}

TEST_F(RtotoPurchaseTest, TheFormShownAgainHoldsExactlyTheLastSheetSentWhateverWasTickedBefore)
{
    ASSERT_TRUE(OpenStore());
    ASSERT_TRUE(SelectForm(1234, KujiTotoGoal3));
    // Taken while the form is shown, because SendData leaves the page. The added parameter asks
    // the store to restore the boxes sent last.
    const QString again = driver->Ie().document().url() + QStringLiteral("&restore=1");
    const CheckData first = Sheet(KujiTotoGoal3, 10);
    // Shorter than the first sheet on purpose: the restored form still has entries 5 to 10 ticked,
    // six entries of six positions, and these 36 boxes have to be cleared.
    const CheckData second = Sheet(KujiTotoGoal3, 4, 3);
    struct Case {
        const char* name;
        // A reference, so the cases share the two sheets above, which outlive the loop.
        const CheckData& sheet;
    };
    // The store shows the form again with the boxes sent last; a click would untick a box already ticked.
    for (const Case c : { Case { "first sheet", first }, Case { "the same sheet again", first }, Case { "a shorter sheet", second },
                          Case { "the shorter sheet again", second } }) {
        ASSERT_TRUE(driver->SendData(c.sheet, 1)) << c.name;
        const FakeSiteServer::FormPost sent = site.Posts().back();
        // Equal sets mean that leftover ticks were removed and that boxes already ticked stayed
        // so; clicking without looking at the state would have turned the repeated sheet off.
        EXPECT_EQ(PostedBoxes(sent), SheetBoxes(KujiTotoGoal3, c.sheet, sent)) << c.name;
        ASSERT_TRUE(OpenAddress(again)) << c.name;
        // The next SendData needs the form loaded, so the loop waits for it here.
        ASSERT_TRUE(SingleFormShown()) << c.name;
    }
}

TEST_F(RtotoPurchaseTest, KujiSelectChoosesTheRoundAndTellsWhatCannotBeBought)
{
    struct Case {
        const char* name;
        // The round the store has selected before the step, put into the address as r.
        const char* shown;
        int32_t round;
        KujiType kind;
        Kumi kumi;
        // The last line logged, or null where the entry form must be reached.
        const char* last;
    };
    const Case cases[] = {
        { "round 0 stops on the purchase page", "123", 0, KujiToto, KumiNone, "開催回を選択して下さい" },
        { "another round of the strip", "123", 124, KujiToto, KumiNone, nullptr },
        { "a four-digit round", "124", 1234, KujiTotoGoal2, KumiNone, nullptr },
        { "a round not on sale", "123", 1236, KujiToto, KumiNone, "第1236回 は購入出来ません" },
        { "a lottery the round lacks", "123", 124, KujiMinitoto, KumiB, "第124回 mini-B組 は購入出来ません" },
        { "a closed lottery", "1234", 1235, KujiMinitoto, KumiB, "第1235回 mini-B組 は購入出来ません" },
        { "a two-digit round is not told", "12", 12, KujiToto, KumiNone, "選択中の開催回が判別できません" },
    };
    ASSERT_TRUE(OpenStore());
    driver->Timeout(3);
    for (const Case& c : cases) {
        // The store keeps the round shown through its menu's purchase link.
        ASSERT_TRUE(Open(QStringLiteral("/toto/vote/single/?r=") + QString::fromLatin1(c.shown))) << c.name;
        const int mark = Mark();
        const bool selected = driver->KujiSelect(c.round, c.kind, c.kumi);
        const QStringList lines = LinesSince(mark);
        // A refusal has to come from what the page shows. A wait that ran out could also return
        // false and would hide a wrong reason.
        EXPECT_FALSE(lines.contains(QStringLiteral("処理がタイムアウトしました"))) << c.name;
        if (c.last == nullptr) {
            EXPECT_TRUE(selected) << c.name;
            ASSERT_TRUE(SingleFormShown()) << c.name;
            EXPECT_EQ(driver->GetKujiType(), c.kind) << c.name;
            // The round is read back from the address of the form, for instance r=124, and not
            // from the driver.
            EXPECT_TRUE(driver->Ie().document().url().contains(QStringLiteral("r=") + QString::number(c.round))) << c.name;
            continue;
        }
        // Round 0 is the one case here that succeeds without a form: the driver stops on the
        // purchase page and asks for a round to be chosen. The other cases that reach this line
        // must return false.
        EXPECT_EQ(selected, c.round == 0) << c.name;
        EXPECT_EQ(lines.last(), QString::fromUtf8(c.last)) << c.name;
    }
}

TEST_F(RtotoPurchaseTest, KujiSelectWithoutTheSingleLinkSaysSo)
{
    ASSERT_TRUE(OpenStore());
    ServePage(QStringLiteral("/toto/vote/input/"), QStringLiteral("toto購入"),
              QStringLiteral("<h1>toto購入：投票内容入力</h1><a href=\"/toto/vote/multi/\">マルチ</a>"));
    // The page served has the purchase heading and a link for マルチ but none for シングル, so the walk
    // gets this far and no further.
    EXPECT_FALSE(driver->KujiSelect(1234, KujiToto, KumiNone));
    // The log still holds the lines of OpenStore, so only its end is compared.
    EXPECT_EQ(Lines().mid(Lines().size() - 2), (QStringList { QStringLiteral("購入内容入力を表示"), QStringLiteral("シングルが選択出来ません") }));
}

TEST_F(RtotoPurchaseTest, SendDataFailsOnAFormItCannotTickExactly)
{
    // How far SendData gets: the sheet is posted, the page is refused before any tick, the ticking
    // fails, or the boxes are ticked but no usable payment button is found.
    enum Outcome { Sent, NotShown, NotTicked, NoButton };
    struct Case {
        const char* name;
        // Query parameters that make the fake store leave out or spoil one part of the form.
        const char* faults;
        Outcome outcome;
    };
    // The sheet marks entry 1's mark 0 at position 3, not its mark 1.
    const Case cases[] = {
        { "no game codes", "ids=none", NotTicked },
        { "a game code fewer", "ids=short", NotTicked },
        { "a game code of no match", "ids=name", NotTicked },
        { "a match without its code", "ids=empty", NotTicked },
        { "no single element", "single=none", NotTicked },
        { "a marked box missing", "drop=1_3_0", NotTicked },
        { "an unmarked box missing", "drop=1_3_1", Sent },
        { "a box value that is no number", "value=bad", NotTicked },
        { "the payment id on a button element", "pay=button", NoButton },
        { "no payment button", "pay=none", NoButton },
        { "no entry details", "detail=none", NotShown },
    };
    const CheckData sheet = Sheet(KujiToto, 10);
    // The two drop cases rest on this: 1_3_0 is a box the sheet marks, 1_3_1 one it does not. The
    // entry counts from 1 in those names and from 0 in Get, while position 3 is the same in both.
    // If Sheet's pattern changes, the test stops here instead of expecting the wrong outcomes.
    ASSERT_TRUE(sheet.Get(0, 3, 0) && !sheet.Get(0, 3, 1));
    ASSERT_TRUE(OpenStore());
    for (const Case& c : cases) {
        ASSERT_TRUE(Open(QStringLiteral("/toto/vote/input/single.html?r=1234&lot=toto&") + QString::fromLatin1(c.faults))) << c.name;
        const size_t posts = site.Posts().size();
        const int mark = Mark();
        EXPECT_EQ(driver->SendData(sheet, 2), c.outcome == Sent) << c.name;
        QStringList lines;
        // The start line comes after the check that the form is shown, so NotShown is the one
        // outcome without it.
        if (c.outcome != NotShown)
            lines << QStringLiteral("シングルデータを送信中... No.2");
        switch (c.outcome) {
        case Sent:
            lines << QStringLiteral("シングルデータの送信完了") << QStringLiteral("ログインを表示");
            break;
        case NotShown: lines << QStringLiteral("送信用ページが表示されていません"); break;
        case NotTicked: lines << QStringLiteral("シングルのチェックに失敗"); break;
        // The completion line follows the ticking and comes before the search for the button, so
        // it is logged although nothing was posted.
        case NoButton: lines << QStringLiteral("シングルデータの送信完了") << QStringLiteral("支払方法のボタンが見つかりません"); break;
        }
        EXPECT_EQ(LinesSince(mark), lines) << c.name;
        // After a failure the count must not move: no part of a sheet may reach the store.
        EXPECT_EQ(site.Posts().size(), posts + (c.outcome == Sent ? 1 : 0)) << c.name;
        if (c.outcome == Sent) {
            EXPECT_EQ(PostedBoxes(site.Posts().back()), SheetBoxes(KujiToto, sheet, site.Posts().back())) << c.name;
        }
    }

    // A sheet of another kind fails the shape test.
    ASSERT_TRUE(Open(QStringLiteral("/toto/vote/input/single.html?r=1234&lot=toto"))) << Log();
    // The form is still the one for toto with 13 positions, while this sheet has four.
    EXPECT_FALSE(driver->SendData(Sheet(KujiTotoGoal2, 10), 3));
    EXPECT_EQ(Lines().last(), QStringLiteral("シングルのチェックに失敗"));
}

TEST_F(RtotoPurchaseTest, SendDataSucceedsOnlyWhenTheLoginOrThePaymentChoiceFollows)
{
    ASSERT_TRUE(OpenStore());
    ServePage(QStringLiteral("/toto/vote/memberLogin"), QStringLiteral("toto購入 エラー"), QStringLiteral("<h1>エラー</h1>"));
    // The error page now stands where the visitor's sheet is sent. Its title still names toto購入,
    // so it is tracked as PageTotoOther and SendData ends on a page it knows, not on the time
    // limit.
    ASSERT_TRUE(SelectForm(1234, KujiTotoGoal2));
    const int mark = Mark();
    // False although the sheet was posted: success depends on the page that follows, not on the
    // sending.
    EXPECT_FALSE(driver->SendData(Sheet(KujiTotoGoal2, 10), 1));
    EXPECT_EQ(LinesSince(mark), (QStringList { QStringLiteral("シングルデータを送信中... No.1"), QStringLiteral("シングルデータの送信完了"),
                                               QStringLiteral("toto購入を表示") })) << Log();
    EXPECT_EQ(driver->PagePosition(), clsRtoto::PageTotoOther);
}

TEST_F(RtotoPurchaseTest, ActionClickActsOnlyOnItsPagesAndSucceedsOnlyOnTheirResults)
{
    ASSERT_TRUE(OpenStore());
    int mark = Mark();
    // OpenStore ends on the single purchase page, which has neither a payment nor a purchase to
    // press, so nothing is clicked.
    EXPECT_FALSE(driver->ActionClick(clsRtoto::PayRakutenBank));
    EXPECT_EQ(LinesSince(mark), QStringList { QStringLiteral("対象ボタンが見つかりません") });

    // The purchase answered with the payment choice again.
    ServePage(QStringLiteral("/toto/vote/complete/"), QStringLiteral("x"), QStringLiteral("<h1>toto購入：支払い方法選択</h1>"));
    // Opened by its address, with no sheet or payment before it. The page served as the answer is
    // titled just x, so its heading alone must identify it.
    ASSERT_TRUE(Open(QStringLiteral("/toto/vote/confirm/")));
    mark = Mark();
    EXPECT_FALSE(driver->ActionClick(clsRtoto::PayRakutenBank));
    // The last line gives the number of the page reached: 14 is the payment choice, and 16 in the
    // next check is the completion.
    EXPECT_EQ(LinesSince(mark), (QStringList { QStringLiteral("購入ボタンをクリック"), QStringLiteral("支払い方法選択を表示"),
                                               QStringLiteral("購入ボタンの結果ではないページを表示 (ページ 14)") })) << Log();

    // The payment choice answered with the completion instead of the confirmation.
    ServePage(QStringLiteral("/toto/vote/confirm/"), QStringLiteral("x"), QStringLiteral("<h1>toto購入：購入完了</h1>"));
    ASSERT_TRUE(Open(QStringLiteral("/toto/vote/payment/")));
    mark = Mark();
    // Even a completed purchase is no success here, because a press on the payment choice accepts
    // only the confirmation as its result.
    EXPECT_FALSE(driver->ActionClick(clsRtoto::PayRakutenCard));
    EXPECT_EQ(LinesSince(mark), (QStringList { QStringLiteral("支払ボタン(楽天カード)をクリック"), QStringLiteral("<<<購入完了>>>"),
                                               QStringLiteral("支払ボタン(楽天カード)の結果ではないページを表示 (ページ 16)") })) << Log();
}

TEST_F(RtotoPurchaseTest, AMissingButtonKeepsThePageSoTheStepCanBePressedAgain)
{
    struct Case {
        const char* name;
        // A body with the right heading but only a near miss for the button: a submit named RBANK
        // instead of rbank, or a link where a button is wanted.
        const char* page;
        PageCode code;
        const char* clicked;
        const char* missing;
    };
    const Case cases[] = {
        { "payment", "<h1>toto購入：支払い方法選択</h1><input type=\"submit\" name=\"RBANK\">", clsRtoto::PagePayment,
          "支払ボタン(楽天銀行)をクリック", "支払ボタンが見つかりません" },
        { "purchase", "<h1>toto購入：購入内容確認</h1><a title=\"この内容で購入する\">購入</a>", clsRtoto::PageConfirm, "購入ボタンをクリック",
          "購入ボタンが見つかりません" },
    };
    ASSERT_TRUE(OpenStore());
    for (const Case& c : cases) {
        ServePage(QStringLiteral("/made.html"), QStringLiteral("x"), QString::fromUtf8(c.page));
        ASSERT_TRUE(Open(QStringLiteral("/made.html"))) << c.name;
        // The second press must log the same two lines. Had the first one lost the page position,
        // it would report that there is no target button.
        for (int press = 1; press <= 2; ++press) {
            const int mark = Mark();
            EXPECT_FALSE(driver->ActionClick(clsRtoto::PayRakutenBank)) << c.name << press;
            EXPECT_EQ(LinesSince(mark), (QStringList { QString::fromUtf8(c.clicked), QString::fromUtf8(c.missing) })) << c.name << press;
            EXPECT_EQ(driver->PagePosition(), c.code) << c.name << press;
        }
    }

    // A login button pressed where there is none changes nothing either.
    ASSERT_TRUE(Open(QStringLiteral("/toto/vote/payment/"))) << Log();
    const int mark = Mark();
    EXPECT_FALSE(driver->LoginClick());
    EXPECT_EQ(LinesSince(mark), QStringList());
    EXPECT_EQ(driver->PagePosition(), clsRtoto::PagePayment);
}


TEST_F(RtotoPurchaseTest, LoginClickSucceedsOnlyWhenThePaymentChoiceFollows)
{
    struct Case {
        const char* name;
        // Where the login service sends the browser after the login.
        const char* back;
        bool paid;
    };
    const Case cases[] = {
        { "back to the payment choice", "/toto/vote/payment/", true },
        { "back to the toto page", "/toto/", false },
    };
    ASSERT_TRUE(OpenStore());
    for (const Case& c : cases) {
        // The return address is the value of service inside another address, so it is
        // percent-encoded to keep its own colon and slashes apart from the outer one.
        ASSERT_TRUE(OpenAddress(login.Url(QStringLiteral("/rms/nid/login.html?service="))
                                + QString::fromLatin1(QUrl::toPercentEncoding(site.Url(QString::fromLatin1(c.back))))))
            << c.name;
        EXPECT_EQ(driver->PagePosition(), clsRtoto::PageLogin) << c.name;
        const int mark = Mark();
        EXPECT_EQ(driver->LoginClick(), c.paid) << c.name;
        // One line in either case, for the page that followed; LoginClick adds none of its own
        // when it fails.
        EXPECT_EQ(LinesSince(mark).size(), 1) << c.name << Log();
    }
}

}
