/*
 * Checks how the toto driver's walk to the single purchase page picks its links, using store pages
 * with a misleading link or without the one it needs.
 */
#include "RtotoStoreFixture.h"

namespace {

// The walk from a store page to the single purchase page, on pages that lead it astray.
class RtotoMenuWalkTest : public RtotoStoreFixture {};

TEST_F(RtotoMenuWalkTest, TheTotoPageIsTakenByItsExactAddressWhenAnotherLinkHoldsItFirst)
{
    ASSERT_TRUE(OpenStore());
    // A store page whose first link holding "/toto/" is the choice-schedule guide.
    const QString guide = site.Url(QStringLiteral("/toto/vote/totoChoiceScheduleGuide/"));
    const QString toto = site.Url(QStringLiteral("/toto/"));
    // The guide's link is listed first, so a search for the first address containing "/toto/"
    // would follow it.
    ASSERT_TRUE(Open(QStringLiteral("/probe.html?h1=開催スケジュール&link=") + guide + QStringLiteral("&link=") + toto));
    const int mark = Mark();
    EXPECT_TRUE(driver->TotoMenu());
    EXPECT_EQ(site.Hits(QStringLiteral("/toto/vote/totoChoiceScheduleGuide/")), 0);
    // Only the first two lines are compared, as the walk goes on to further pages after this one.
    EXPECT_EQ(LinesSince(mark).mid(0, 2), (QStringList { QStringLiteral("totoを表示中"), QStringLiteral("totoを表示") })) << Log();
}

TEST_F(RtotoMenuWalkTest, AChoiceSchedulePageWithoutItsSinglePurchaseLinkEndsTheWalk)
{
    ASSERT_TRUE(OpenStore());
    // Replaces the schedule page with one offering only the link for multiple entries, which must
    // not be taken instead.
    ServePage(QStringLiteral("/toto/vote/totoChoiceSchedule/"), QStringLiteral("toto購入 | 楽天toto"),
              QStringLiteral("<h1>toto購入</h1><ul class=\"buy\"><li><a href=\"/toto/vote/multi/\">マルチでの購入はこちらから</a></li></ul>"));
    ASSERT_TRUE(Open(QStringLiteral("/toto/")));
    const int mark = Mark();
    EXPECT_FALSE(driver->TotoMenu());
    EXPECT_EQ(LinesSince(mark), (QStringList { QStringLiteral("toto購入を表示中"), QStringLiteral("toto購入を表示"),
                                               QStringLiteral("シングルでの購入を表示中"), QStringLiteral("シングルでの購入が見つかりません") }))
        << Log();
    // The walk stays on the page where the link was missing.
    EXPECT_EQ(driver->PagePosition(), clsRtoto::PageTotoOther);
}

}
