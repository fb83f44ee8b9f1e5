/*
 * Checks how a lottery is recognised by its name, with one table run as a parameterised test. Each
 * text is read three ways: as a list entry, which gives kind and group, and as a form's name with
 * and without regard to letter case, which gives the kind alone.
 */
#include "LotteryNames.h"
#include "TestCaseName.h"

#include <gtest/gtest.h>

using namespace Lottery;

namespace {

struct NameCase {
    const char* name;
    const char* text;
    // The listed lottery, KujiNone for none.
    KujiType listed;
    // KumiNone both for a lottery without groups and for a text that is not listed.
    Kumi kumi;
    // The single-entry form's lottery, compared with and without letter case.
    KujiType exactForm;
    KujiType anyCaseForm;
};

class LotteryNamesTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(LotteryNamesTest, AListedNameAndAFormsNameTellTheLottery)
{
    const NameCase& c = GetParam();
    const QString text = QString::fromUtf8(c.text);
    const std::optional<LotteryNames::Kind> listed = LotteryNames::ListedKind(text);
    // An empty result is turned into KujiNone and KumiNone, so a text that is not listed needs no
    // branch of its own.
    EXPECT_EQ(listed ? listed->kujiType : KujiNone, c.listed);
    EXPECT_EQ(listed ? listed->kumi : KumiNone, c.kumi);
    EXPECT_EQ(LotteryNames::FormKind(text, Qt::CaseSensitive), c.exactForm);
    EXPECT_EQ(LotteryNames::FormKind(text, Qt::CaseInsensitive), c.anyCaseForm);
}

// The whole name must match: " toto" fails in all three readings because of its blank.
// "MINITOTO-b組" is found only when letter case is ignored. The row names contain blanks, which
// test names may not, so they pass through TestCaseName.
INSTANTIATE_TEST_SUITE_P(Table, LotteryNamesTest, ::testing::Values(
    NameCase { "toto", "toto", KujiToto, KumiNone, KujiToto, KujiToto },
    NameCase { "goal3", "totoGOAL3", KujiTotoGoal3, KumiNone, KujiTotoGoal3, KujiTotoGoal3 },
    NameCase { "goal2", "totoGOAL2", KujiTotoGoal2, KumiNone, KujiTotoGoal2, KujiTotoGoal2 },
    // A list writes minitoto with its blank, a form without it.
    NameCase { "listed minitoto A", "mini toto-A組", KujiMinitoto, KumiA, KujiNone, KujiNone },
    NameCase { "listed minitoto B", "mini toto-B組", KujiMinitoto, KumiB, KujiNone, KujiNone },
    NameCase { "form minitoto A", "minitoto-A組", KujiNone, KumiNone, KujiMinitoto, KujiMinitoto },
    NameCase { "form minitoto B", "minitoto-B組", KujiNone, KumiNone, KujiMinitoto, KujiMinitoto },
    // Letter case counts in a list and, unless told otherwise, on a form.
    NameCase { "listed in capitals", "TOTO", KujiNone, KumiNone, KujiNone, KujiToto },
    NameCase { "form minitoto in capitals", "MINITOTO-b組", KujiNone, KumiNone, KujiNone, KujiMinitoto },
    NameCase { "listed with a blank around", " toto", KujiNone, KumiNone, KujiNone, KujiNone },
    NameCase { "another group", "mini toto-C組", KujiNone, KumiNone, KujiNone, KujiNone },
    NameCase { "empty", "", KujiNone, KumiNone, KujiNone, KujiNone }),
    [](const ::testing::TestParamInfo<NameCase>& info) { return TestCaseName(info.param.name); });

}
