/*
 * Checks the bank driver's text rules without opening a page: the script arguments of a link
 * address, the round prefix, lottery names, check box names and the step in a goal page's title.
 * Each test walks a table of inputs and expected results through one JNBProbe member. The rows do
 * not depend on each other, and a failing row is named by a trace or a streamed value.
 */
#include "JNBProbe.h"
#include "LotteryCodes.h"

#include <gtest/gtest.h>
#include <optional>

using namespace Lottery;

namespace {

TEST(JNBRulesTest, ScriptArgumentsOfALinkAddress)
{
    struct Case {
        const char* name;
        const char* address;
        // nullopt means that no arguments can be read at all: no script scheme, no usable pair of
        // parentheses, or a count other than three. A part that is no number is a different case,
        // since it counts as 0 and the other two keep their values.
        std::optional<JNBProbe::ScriptArgs> args;
    };
    const Case cases[] = {
        { "quoted", "javascript:f('1','30','6')", JNBProbe::ScriptArgs { 1, 30, 6 } },
        { "unquoted with blanks", "javascript:selectKuji( 1, 30 ,5 )", JNBProbe::ScriptArgs { 1, 30, 5 } },
        { "scheme in another letter case", "JAVASCRIPT:f('2','0','7')", JNBProbe::ScriptArgs { 2, 0, 7 } },
        { "text before the scheme", "http://x/?next=javascript:f('1','2','3')", JNBProbe::ScriptArgs { 1, 2, 3 } },
        { "a part that is no number is 0", "javascript:f('a','30','toto')", JNBProbe::ScriptArgs { 0, 30, 0 } },
        { "an empty part is 0", "javascript:f('1',,'5')", JNBProbe::ScriptArgs { 1, 0, 5 } },
        { "a number beyond 32 bits is 0", "javascript:f('1','99999999999','5')", JNBProbe::ScriptArgs { 1, 0, 5 } },
        { "a fraction is rounded to even", "javascript:f('1.5','2.5','5')", JNBProbe::ScriptArgs { 2, 2, 5 } },
        { "the first closing parenthesis ends the arguments", "javascript:f('1','2','3')+g(4)", JNBProbe::ScriptArgs { 1, 2, 3 } },
        { "two arguments", "javascript:f('1','30')", std::nullopt },
        { "four arguments", "javascript:f('1','30','5','6')", std::nullopt },
        { "no argument", "javascript:f()", std::nullopt },
        { "no script", "http://127.0.0.1/toto/f('1','30','5')", std::nullopt },
        { "no opening parenthesis", "javascript:f'1','30','5')", std::nullopt },
        { "closing before opening", "javascript:f)('1','30','5'", std::nullopt },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<JNBProbe::ScriptArgs> args = JNBProbe::GetJavascriptArgs(QString::fromUtf8(c.address));
        // Ends the whole test on a mismatch, because the reads below would otherwise go through an
        // empty optional on one side.
        ASSERT_EQ(args.has_value(), c.args.has_value());
        if (!args)
            continue;
        EXPECT_EQ(args->first, c.args->first);
        EXPECT_EQ(args->second, c.args->second);
        EXPECT_EQ(args->third, c.args->third);
    }
}

TEST(JNBRulesTest, TheRoundPrefixHasAtLeastFourDigits)
{
    struct Case {
        int32_t round;
        const char* prefix;
    };
    // Zeros fill the number up to four digits and the sign is not counted, so 123 gives 0123 and
    // -1 gives -0001, while 12345 keeps its five digits. The last row is the smallest int32_t,
    // written as a difference because 2147483648 does not fit an int.
    const Case cases[] = {
        { 123, "第0123回" }, { 1, "第0001回" }, { 9999, "第9999回" }, { 12345, "第12345回" },
        { -1, "第-0001回" }, { -2147483647 - 1, "第-2147483648回" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(JNBProbe::RoundPrefix(c.round), QString::fromUtf8(c.prefix)) << c.round;
}

TEST(JNBRulesTest, LotteryNamesOfTheLines)
{
    struct Case {
        KujiType kind;
        Kumi kumi;
        const char* name;
    };
    // The group is appended to whatever name the kind has. Kind 5 has no name, so with KumiB only
    // "B組" is left.
    const Case cases[] = {
        { KujiToto, KumiNone, "toto" }, { KujiTotoGoal3, KumiNone, "GOAL3" }, { KujiMinitoto, KumiNone, "minitoto" },
        { KujiMinitoto, KumiA, "minitotoA組" }, { KujiMinitoto, KumiB, "minitotoB組" }, { KujiTotoGoal2, KumiNone, "GOAL2" },
        { KujiNone, KumiNone, "" }, { 5, KumiB, "B組" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(JNBProbe::GetKujiName(c.kind, c.kumi), QString::fromUtf8(c.name)) << c.kind << "/" << c.kumi;
}

TEST(JNBRulesTest, BoxNamesLabelTheMarksOfEachKind)
{
    const JNBProbe driver;
    struct Case {
        KujiType kind;
        int32_t entry;
        int32_t position;
        int32_t mark;
        const char* name;
    };
    // Entry and position count from 0 and go into the name unchanged. The mark is written as its
    // number: home is 1, draw 0 and away 2, while the goal lotteries use plain numbers such as 3.
    const Case cases[] = {
        { KujiToto, 3, 12, MarkAway, "VOTE_3_MATCHUP_12_VALUE_2" },
        { KujiToto, 0, 0, MarkHome, "VOTE_0_MATCHUP_0_VALUE_1" },
        { KujiMinitoto, 9, 4, MarkDraw, "VOTE_9_MATCHUP_4_VALUE_0" },
        { KujiTotoGoal3, 1, 5, 3, "VOTE_1_MATCHUP_5_VALUE_3" },
        { KujiTotoGoal2, 2, 3, 0, "VOTE_2_MATCHUP_3_VALUE_0" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(driver.CheckBoxName(c.kind, c.entry, c.position, c.mark), QString::fromUtf8(c.name)) << c.name;
}

TEST(JNBRulesTest, TheStepOfAGoalPagesTitle)
{
    struct Case {
        const char* name;
        const char* title;
        const char* step;
    };
    // The step is the text from "シングル" up to the next blank, and it is empty when either end is
    // missing. In the row with both lotteries GOAL3 wins although it stands later, so the step is
    // "B" and not "A".
    const Case cases[] = {
        { "GOAL2 intention", "toto GOAL2シングル購入意思確認 - ジャパンネット銀行", "購入意思確認" },
        { "GOAL3 input in another letter case", "TOTO goal3シングル購入内容入力 - ジャパンネット銀行", "購入内容入力" },
        { "text before the lottery", "JNB toto GOAL3シングル購入手続(受付)完了 x", "購入手続(受付)完了" },
        { "GOAL3 is looked for before GOAL2", "toto GOAL2シングルA toto GOAL3シングルB x", "B" },
        { "no blank after the step", "toto GOAL2シングル購入意思確認", "" },
        { "a blank right after the lottery", "toto GOAL2シングル 購入意思確認", "" },
        { "another lottery", "totoシングル購入内容入力 - ジャパンネット銀行", "" },
        { "empty", "", "" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(JNBProbe::TitleStep(QString::fromUtf8(c.title)), QString::fromUtf8(c.step)) << c.name;
}

}
