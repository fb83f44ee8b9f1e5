/*
 * Checks the rules of the official driver that need no site page: product ids, sheet shapes,
 * time-outs, window placement, round numbers, box names, and the auto-run flag with its log. Pure
 * rules are called statically through OfficialProbe, while tests with state build their own driver
 * on empty addresses. Where messages matter, Initialize first hands the driver a QListWidget, and
 * the test then reads that list back.
 */
#include "LotteryCodes.h"
#include "OfficialProbe.h"
#include "RuntimeError.h"
#include "TempAppFolder.h"
#include "basStandard.h"

#include <QListWidget>
#include <functional>
#include <gtest/gtest.h>

using namespace Lottery;

namespace {

// Drops the first nine characters of each line, the column before the message, so that
// expectations hold the message alone. A shorter line becomes an empty string.
QStringList Texts(const QListWidget& list)
{
    QStringList lines;
    for (int i = 0; i < list.count(); ++i)
        lines << list.item(i)->text().mid(9);
    return lines;
}

TEST(SiteDriverRulesTest, CommodityIdOfEveryKindAndGroup)
{
    struct Case { KujiType kind; Kumi kumi; int32_t id; };
    // Only minitoto depends on the group: A gives 6, B gives 7 and no group gives 0, while toto
    // stays 1 with group A. The bare kind 5 gives 0 although 5 is totoGOAL2's id, because kinds
    // and ids are numbered separately.
    const Case cases[] = {
        { KujiToto, KumiNone, 1 }, { KujiToto, KumiA, 1 }, { KujiTotoGoal3, KumiNone, 2 }, { KujiTotoGoal2, KumiNone, 5 },
        { KujiMinitoto, KumiA, 6 }, { KujiMinitoto, KumiB, 7 }, { KujiMinitoto, KumiNone, 0 }, { KujiNone, KumiNone, 0 },
        { 5, KumiNone, 0 },
    };
    for (const Case& c : cases)
        EXPECT_EQ(SiteDriver::CommodityId(c.kind, c.kumi), c.id) << c.kind << "/" << c.kumi;
}

TEST(SiteDriverRulesTest, ShapeTestWantsTheKindsExactBounds)
{
    // The bounds are entries, positions and marks per position, so toto needs 10 x 13 x 3.
    EXPECT_TRUE(OfficialProbe::HasSheetShape(KujiToto, CheckData(10, 13, 3)));
    EXPECT_TRUE(OfficialProbe::HasSheetShape(KujiTotoGoal3, CheckData(10, 6, 4)));
    EXPECT_TRUE(OfficialProbe::HasSheetShape(KujiMinitoto, CheckData(10, 5, 3)));
    EXPECT_TRUE(OfficialProbe::HasSheetShape(KujiTotoGoal2, CheckData(10, 4, 4)));
    // Each refused sheet misses in one bound: 9 entries, then minitoto's 5 positions, then 3 marks
    // where totoGOAL2 has 4.
    EXPECT_FALSE(OfficialProbe::HasSheetShape(KujiToto, CheckData(9, 13, 3)));
    EXPECT_FALSE(OfficialProbe::HasSheetShape(KujiToto, CheckData(10, 5, 3)));
    EXPECT_FALSE(OfficialProbe::HasSheetShape(KujiTotoGoal2, CheckData(10, 4, 3)));
    EXPECT_FALSE(OfficialProbe::HasSheetShape(KujiNone, CheckData()));
    // Toto's own bounds do not help when the kind is unknown.
    EXPECT_FALSE(OfficialProbe::HasSheetShape(7, CheckData(10, 13, 3)));
}

TEST(SiteDriverRulesTest, ATimeOutBeyondThirtyTwoBitsRaisesOverflowAndKeepsTheEarlierValue)
{
    TempAppFolder folder;
    OfficialProbe driver(basQuilmoSettings::Addresses {});
    QListWidget list;
    driver.Initialize(&list, 30);
    EXPECT_EQ(driver.TimeoutMs(), 30000);
    // Both ways of setting the time-out must obey the same limit.
    const std::function<void(int32_t)> setters[] = {
        [&](int32_t seconds) { driver.Timeout(seconds); },
        [&](int32_t seconds) { driver.Initialize(&list, seconds); },
    };
    for (const auto& set : setters) {
        // Seconds are kept as milliseconds in 32 bits: 2147484 * 1000 = 2147484000 exceeds the
        // maximum 2147483647, and the negative value falls below the minimum.
        for (const int32_t seconds : { 2147484, -2147484 }) {
            try {
                set(seconds);
                ADD_FAILURE() << "no overflow for " << seconds;
            } catch (const RuntimeError& error) {
                EXPECT_EQ(error.Number(), RuntimeError::Overflow) << seconds;
            }
            // Still the 30 seconds from Initialize, so the conversion has to fail before the field
            // is written.
            EXPECT_EQ(driver.TimeoutMs(), 30000) << seconds;
        }
    }
    // The largest whole number of seconds that fits, leaving 647 ms to the limit.
    driver.Timeout(2147483);
    EXPECT_EQ(driver.TimeoutMs(), 2147483000);
}

TEST(SiteDriverRulesTest, TheBrowserWindowGoesRightOfTheMainWindowOrFlushWithTheWorkAreasEdge)
{
    if (basStandard::GetDpiRatioX() != 1.0f || basStandard::GetDpiRatioY() != 1.0f)
        GTEST_SKIP() << "the figures below are for a 96 dpi screen";
    // The arguments are window width, work area width and height, and the main window's right
    // edge. Here 400 + 1060 = 1460 lies within 1920, so the window starts at 400.
    EXPECT_EQ(OfficialProbe::WindowBounds(1060, 1920, 1040, 400), QRect(400, 0, 1060, 1040));
    // 1460 passes 1200, so the left edge moves back to 1200 - 1060 = 140.
    EXPECT_EQ(OfficialProbe::WindowBounds(1060, 1200, 900, 400), QRect(140, 0, 1060, 900));
    // Exactly filling the work area is not "fits": the window ends at the edge either way.
    EXPECT_EQ(OfficialProbe::WindowBounds(810, 1210, 900, 400), QRect(400, 0, 810, 900));
    // A window wider than the work area keeps its width and starts at 800 - 1000 = -200; the left
    // is not clamped to 0.
    EXPECT_EQ(OfficialProbe::WindowBounds(1000, 800, 600, 0), QRect(-200, 0, 1000, 600));
}

TEST(ClsOfficialRulesTest, RoundIsReadFromTheSelectedTimeCell)
{
    struct Case { const char* text; int32_t round; };
    // A round counts only as plain digits enclosed by 第 and 回. Text around that is ignored, and a
    // missing sign, no digits or a stray letter gives 0.
    const Case cases[] = {
        { "第1234回", 1234 }, { "  第1234回（土曜開催） ", 1234 }, { "第98回", 98 }, { "1234回", 0 }, { "第1234", 0 },
        { "第回", 0 }, { "第12a回", 0 }, { "", 0 },
    };
    for (const Case& c : cases)
        EXPECT_EQ(OfficialProbe::GetKaisaikaiFromText(QString::fromUtf8(c.text)), c.round) << c.text;
}

TEST(ClsOfficialRulesTest, CheckBoxNamesLabelTheMarksAsTheSheetDoes)
{
    OfficialProbe driver(basQuilmoSettings::Addresses {});
    // The name joins entry, position and mark, the first two counted from 0. Home is 1, draw 0 and
    // away 2, whereas the GOAL kinds pass their mark number straight through.
    EXPECT_EQ(driver.CheckBoxName(KujiToto, 0, 12, MarkHome), QStringLiteral("chkbox_0_12_1"));
    EXPECT_EQ(driver.CheckBoxName(KujiToto, 9, 0, MarkDraw), QStringLiteral("chkbox_9_0_0"));
    EXPECT_EQ(driver.CheckBoxName(KujiMinitoto, 3, 4, MarkAway), QStringLiteral("chkbox_3_4_2"));
    EXPECT_EQ(driver.CheckBoxName(KujiTotoGoal3, 1, 5, 3), QStringLiteral("chkbox_1_5_3"));
    EXPECT_EQ(driver.CheckBoxName(KujiTotoGoal2, 2, 0, 0), QStringLiteral("chkbox_2_0_0"));
}

TEST(ClsOfficialRulesTest, LotteryNamesByProductCode)
{
    EXPECT_EQ(OfficialProbe::GetKujiName(1), QStringLiteral("toto"));
    EXPECT_EQ(OfficialProbe::GetKujiName(2), QStringLiteral("totoGOAL3"));
    EXPECT_EQ(OfficialProbe::GetKujiName(5), QStringLiteral("totoGOAL2"));
    EXPECT_EQ(OfficialProbe::GetKujiName(6), QStringLiteral("mini toto A"));
    EXPECT_EQ(OfficialProbe::GetKujiName(7), QStringLiteral("mini toto B"));
    // 0 is also what CommodityId returns for a pair without a product, so such a pair ends up with
    // an empty name.
    EXPECT_EQ(OfficialProbe::GetKujiName(0), QString());
}

TEST(ClsOfficialRulesTest, AutoRunMembersSetTheFlagRaiseTheEventAndLog)
{
    OfficialProbe driver(basQuilmoSettings::Addresses {});
    QListWidget list;
    driver.Initialize(&list, 10);
    std::vector<bool> raised;
    QObject::connect(&driver, &clsOfficial::ChangeAutorun, [&](bool& value) { raised.push_back(value); });

    driver.AutoRunStart();
    EXPECT_TRUE(driver.Autorun());
    driver.AutoRunCancel();
    driver.AutoRunStart();
    driver.AutoRunStop();
    driver.AutoRunStart();
    driver.AutoRunEnd();
    EXPECT_FALSE(driver.Autorun());
    // The plain setter raises the event but writes no line, which is why seven events stand
    // against six messages below.
    driver.Autorun(true);

    EXPECT_EQ(raised, (std::vector<bool> { true, false, true, false, true, false, true }));
    EXPECT_EQ(Texts(list), (QStringList { QStringLiteral("[自動実行を開始しました]"), QStringLiteral("[自動実行がキャンセルされました]"),
                                          QStringLiteral("[自動実行を開始しました]"), QStringLiteral("[自動実行を停止しました]"),
                                          QStringLiteral("[自動実行を開始しました]"), QStringLiteral("[自動実行を終了します]") }));
}

TEST(ClsOfficialRulesTest, StepsBeforeAnyLoginFailQuietly)
{
    OfficialProbe driver(basQuilmoSettings::Addresses {});
    QListWidget list;
    driver.Initialize(&list, 10);
    EXPECT_FALSE(driver.SendData(CheckData::ForKind(KujiToto), 1));
    EXPECT_FALSE(driver.KujiSelect(1234, KujiToto, KumiNone));
    EXPECT_FALSE(driver.ActionClick(clsOfficial::OfficialCart));
    EXPECT_FALSE(driver.LoginClick());
    // Each refusal shows only in the return value; a message here would mean that a step got past
    // its first check.
    EXPECT_EQ(list.count(), 0);
    driver.RunStop();
    EXPECT_FALSE(driver.Running());
}

}
