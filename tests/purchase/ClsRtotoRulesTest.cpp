/*
 * Checks the text rules of the Rakuten toto driver and its refusal to act before a login. The name
 * and round rules are static calls on RtotoProbe; only the last test builds a driver and gives it
 * a message list.
 */
#include "LotteryCodes.h"
#include "QStringPrinter.h"
#include "RtotoProbe.h"

#include <QListWidget>
#include <gtest/gtest.h>

using namespace Lottery;

namespace {

TEST(RtotoRulesTest, TheRoundIsThreeOrFourCharactersOfTheTabsText)
{
    struct Case {
        const char* text;
        const char* number;
    };
    // The rows fit one rule: skip the first character, then take four if the fourth is an ASCII
    // digit, otherwise three. So 第1回 12/14 yields "1回 1", and full-width digits lose their last
    // one. Callers cannot assume the result is numeric.
    const Case cases[] = {
        { "第123回", "123" },
        { "第1234回", "1234" },
        { "第1234回 12/14(土)", "1234" },
        { "第123回12/14", "123" },
        // A round of one or two digits gives no number.
        { "第12回", "12回" },
        { "第1回 12/14", "1回 1" },
        { "第１２３４回", "１２３" },
        { "第", "" },
        { "", "" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(RtotoProbe::GetKaisaikaiNumber(QString::fromUtf8(c.text), 2), QString::fromUtf8(c.number)) << c.text;
}

TEST(RtotoRulesTest, LotteryAndPaymentNamesOfTheLog)
{
    struct Case {
        KujiType kind;
        Kumi kumi;
        const char* name;
    };
    // Kind and group are named independently and joined, so either half can stand alone: "mini-"
    // or "B組".
    const Case cases[] = {
        { KujiToto, KumiNone, "toto" }, { KujiTotoGoal3, KumiNone, "GOAL3" }, { KujiTotoGoal2, KumiNone, "GOAL2" },
        { KujiMinitoto, KumiA, "mini-A組" }, { KujiMinitoto, KumiB, "mini-B組" }, { KujiMinitoto, KumiNone, "mini-" },
        { KujiNone, KumiB, "B組" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(RtotoProbe::GetKujiName(c.kind, c.kumi), QString::fromUtf8(c.name)) << c.name;
    EXPECT_EQ(RtotoProbe::GetPayName(clsRtoto::PayRakutenBank), QStringLiteral("楽天銀行"));
    EXPECT_EQ(RtotoProbe::GetPayName(clsRtoto::PayRakutenCard), QStringLiteral("楽天カード"));
    EXPECT_EQ(RtotoProbe::GetPayName(2), QString());
}

TEST(RtotoRulesTest, StepsBeforeTheFirstLoginFailQuietly)
{
    RtotoProbe driver;
    QListWidget list;
    driver.Initialize(&list, 1);
    EXPECT_FALSE(driver.KujiSelect(1234, KujiToto, KumiNone));
    EXPECT_FALSE(driver.SendData(CheckData::ForKind(KujiToto), 1));
    EXPECT_FALSE(driver.ActionClick(clsRtoto::PayRakutenBank));
    EXPECT_FALSE(driver.LoginClick());
    // False is the only sign of refusal, with nothing logged.
    EXPECT_EQ(list.count(), 0);
}

}
