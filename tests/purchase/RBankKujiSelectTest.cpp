/*
 * Checks how the bank driver walks from any of several starting pages to the single-entry form of
 * a round, kind and group, and what it logs when the walk cannot be finished. KujiSelect is tested
 * as a whole first, then the steps TotoMenu, GetSelectKaisaikai and TotoBuyClick by themselves.
 * The tests log in once and run their cases in the same window, so a case starts where the one
 * before ended unless it opens a page itself. Results are read from the log, the page code and the
 * browser's address.
 */
#include "RBankFixture.h"

using namespace Lottery;

namespace {

class RBankKujiSelectTest : public RBankFixture {};

TEST_F(RBankKujiSelectTest, EveryKindAndGroupOfARoundOpensItsSingleEntryForm)
{
    struct Case {
        const char* name;
        int32_t round;
        KujiType kind;
        Kumi kumi;
        const char* shown;
    };
    const Case cases[] = {
        { "Toto", 1234, KujiToto, KumiNone, "toto" },
        { "TotoGoal3", 1234, KujiTotoGoal3, KumiNone, "goal3" },
        { "MinitotoA", 1234, KujiMinitoto, KumiA, "minia" },
        { "MinitotoB", 1234, KujiMinitoto, KumiB, "minib" },
        { "TotoGoal2OfAThreeDigitRound", 987, KujiTotoGoal2, KumiNone, "goal2" },
        { "TotoOfAnotherRound", 1235, KujiToto, KumiNone, "toto" },
    };
    ASSERT_TRUE(LoginAsUser());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int mark = Mark();
        ASSERT_TRUE(driver->KujiSelect(c.round, c.kind, c.kumi));
        EXPECT_EQ(driver->PagePosition(), clsRBank::PageInput);
        EXPECT_EQ(driver->GetKujiType(), c.kind);
        const QString url = driver->Ie().document().url();
        // The address shows what the bank really opened, for example r=987&k=goal2&m=single,
        // whatever the driver itself believes.
        EXPECT_TRUE(url.contains(QStringLiteral("r=%1&k=%2&m=single").arg(c.round).arg(QString::fromUtf8(c.shown))))
            << url.toStdString();
        // The tab is clicked only for a round other than the one shown.
        const bool tabChange = c.round != 1234;
        // The purchase page comes up with round 1234, so that round shows it once and 987 or 1235
        // a second time after the tab click. The count compares whole lines, so "toto購入を表示中" is
        // not included.
        EXPECT_EQ(LinesSince(mark).count(QStringLiteral("toto購入を表示")), tabChange ? 2 : 1);
    }
}

TEST_F(RBankKujiSelectTest, ARoundBelowOneStopsOnThePurchasePageAskingForOne)
{
    ASSERT_TRUE(LoginAsUser());
    for (const int32_t round : { 0, -1 }) {
        SCOPED_TRACE(round);
        const int mark = Mark();
        // Stopping here counts as success even though no round is chosen: the last line asks the
        // user to choose one.
        EXPECT_TRUE(driver->KujiSelect(round, KujiToto, KumiNone));
        EXPECT_EQ(LinesSince(mark), (QStringList { QStringLiteral("toto購入を表示中"), QStringLiteral("toto購入を表示"),
                                                   QStringLiteral("開催回を選択して下さい") }));
        EXPECT_EQ(driver->PagePosition(), clsRBank::PageTotoBuy);
    }
}

TEST_F(RBankKujiSelectTest, WhatCannotBeBoughtIsNamed)
{
    struct Case {
        const char* name;
        const char* page;
        int32_t round;
        KujiType kind;
        Kumi kumi;
        const char* line;
    };
    const Case cases[] = {
        { "NoTabOfTheRound", "/MS/main/toto/buy.html", 1236, KujiToto, KumiNone, "第1236回 は購入出来ません" },
        { "NoTableOfTheGroup", "/MS/main/toto/buy.html", 1235, KujiMinitoto, KumiB, "第1235回 mini-B組 は購入出来ません" },
        { "NoTableOfTheKind", "/MS/main/toto/buy.html?r=987", 987, KujiTotoGoal3, KumiNone, "第987回 GOAL3 は購入出来ません" },
        { "TwoDigitTabOfTheRoundShown", "/MS/main/toto/buy.html?r=98", 98, KujiMinitoto, KumiA, "選択中の開催回が判別できません" },
        { "AMinitotoWithoutAGroup", "/MS/main/toto/buy.html", 1234, KujiMinitoto, KumiNone, "第1234回 mini- は購入出来ません" },
        { "NoSingleLink", "/MS/main/toto/buy.html?nosingle=1", 1234, KujiToto, KumiNone, "シングルが選択出来ません" },
    };
    ASSERT_TRUE(LoginAsUser());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case opens its own page, so where the previous failure ended has no influence.
        ASSERT_TRUE(Open(QString::fromUtf8(c.page)));
        EXPECT_FALSE(driver->KujiSelect(c.round, c.kind, c.kumi));
        EXPECT_EQ(Lines().last(), QString::fromUtf8(c.line));
    }
}

TEST_F(RBankKujiSelectTest, APurchaseTableWithoutItsBuyLinkStillWaitsForAPage)
{
    ASSERT_TRUE(LoginAsUser());
    ASSERT_TRUE(Open(QStringLiteral("/MS/main/toto/buy.html?nobuy=1")));
    // The wait is meant to run out here. It is shortened only after the login and Open, which keep
    // the normal limit.
    driver->Timeout(1);
    const int mark = Mark();
    EXPECT_FALSE(driver->KujiSelect(1234, KujiToto, KumiNone));
    EXPECT_EQ(LinesSince(mark), (QStringList { QStringLiteral("toto購入を表示中"), QStringLiteral("toto購入を表示"),
                                               QStringLiteral("処理がタイムアウトしました") }));
}

TEST_F(RBankKujiSelectTest, TheMenuWalkNeedsItsExactLinks)
{
    struct Case {
        const char* name;
        const char* page;
        QStringList lines;
    };
    // The first case fails before any page is loaded. The second reaches the toto top and waits
    // there until the timeout. The third already starts on the toto top and needs one step.
    const Case cases[] = {
        { "NeitherLinkExactly", "/MS/main/menu.html?nobig=1", { QStringLiteral("トップへ戻るリンクが見つかりません") } },
        { "NoPurchaseLinkOnTheTotoTop", "/MS/main/menu.html?nolink=1",
          { QStringLiteral("楽天銀行totoを表示中"), QStringLiteral("楽天銀行totoを表示"), QStringLiteral("処理がタイムアウトしました"),
            QStringLiteral("toto購入が見つかりません") } },
        { "TheTotoTopsPurchaseLink", "/MS/main/toto/top.html", { QStringLiteral("toto購入を表示中"), QStringLiteral("toto購入を表示") } },
    };
    ASSERT_TRUE(LoginAsUser());
    driver->Timeout(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Visit waits for the browser to report this very address, not for a page code. The
        // address must be percent-encoded as the browser reports it, or the comparison would never
        // match.
        ASSERT_TRUE(Visit(Address(QString::fromUtf8(c.page))));
        const int mark = Mark();
        // The expected result is taken from the last line: only a walk that ends on the purchase
        // page may return true.
        EXPECT_EQ(driver->TotoMenu(), c.lines.last() == u"toto購入を表示");
        EXPECT_EQ(LinesSince(mark), c.lines);
    }
}

TEST_F(RBankKujiSelectTest, TheSelectedRoundIsReadFromTheRoundStripAlone)
{
    struct Case {
        const char* name;
        const char* page;
        int32_t round;
    };
    // Zero stands for no round read. Round 98 gives 0 because two digits are not accepted, which
    // is also why KujiSelect cannot tell the round shown on that page.
    const Case cases[] = {
        { "FourDigits", "/MS/main/toto/buy.html?r=1235", 1235 },
        { "ThreeDigits", "/MS/main/toto/buy.html?r=987", 987 },
        { "TwoDigitsAreNotARound", "/MS/main/toto/buy.html?r=98", 0 },
        { "NoStrip", "/MS/main/toto/top.html", 0 },
    };
    ASSERT_TRUE(LoginAsUser());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Open(QString::fromUtf8(c.page)));
        EXPECT_EQ(driver->GetSelectKaisaikai(), c.round);
    }
}

TEST_F(RBankKujiSelectTest, TotoBuyClickTakesTheTotoButtonWhateverItsLetterCase)
{
    ASSERT_TRUE(LoginAsUser());
    // The page shown after the login has no such button, so the click reports false.
    EXPECT_FALSE(driver->TotoBuyClick());
    ASSERT_TRUE(Open(QStringLiteral("/MS/main/toto/top.html")));
    // The old position must be cleared before the click, or the wait below could end on the toto
    // top that is still shown.
    driver->ClearPagePosition();
    ASSERT_TRUE(driver->TotoBuyClick());
    ASSERT_TRUE(driver->DocumentCompleteWait());
    EXPECT_EQ(driver->PagePosition(), clsRBank::PageTotoBuy);
    // The query tells the button apart from the page's ordinary purchase link, as both lead to the
    // purchase page.
    EXPECT_TRUE(driver->Ie().document().url().endsWith(QStringLiteral("buy.html?from=button")));
}

}
