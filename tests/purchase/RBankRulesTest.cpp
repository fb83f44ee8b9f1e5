#include "LotteryCodes.h"
#include "QStringPrinter.h"
#include "RBankProbe.h"

#include <gtest/gtest.h>

using namespace Lottery;

namespace {

TEST(RBankRulesTest, ABoxIsNamedByGroupOfFiveEntryPositionAndMarkLabel)
{
    struct Case {
        KujiType kind;
        int32_t entry;
        int32_t position;
        int32_t mark;
        const char* name;
    };
    const Case cases[] = {
        // The three-mark lotteries label home win, draw and away win 1, 0 and 2.
        { KujiToto, 7, 0, MarkDraw, "FORM:SINGLE:VOTE_GROUP:1:VOTE:2:MARK_ROW:0:MARK:0:CHECK" },
        { KujiToto, 0, 12, MarkHome, "FORM:SINGLE:VOTE_GROUP:0:VOTE:0:MARK_ROW:12:MARK:1:CHECK" },
        { KujiMinitoto, 9, 4, MarkAway, "FORM:SINGLE:VOTE_GROUP:1:VOTE:4:MARK_ROW:4:MARK:2:CHECK" },
        // The goal lotteries label a mark by its number of goals.
        { KujiTotoGoal3, 4, 5, 3, "FORM:SINGLE:VOTE_GROUP:0:VOTE:4:MARK_ROW:5:MARK:3:CHECK" },
        { KujiTotoGoal2, 5, 1, 0, "FORM:SINGLE:VOTE_GROUP:1:VOTE:0:MARK_ROW:1:MARK:0:CHECK" },
    };
    const RBankProbe driver(clsRBank::Addresses {});
    for (const Case& c : cases)
        EXPECT_EQ(driver.CheckBoxName(c.kind, c.entry, c.position, c.mark), QString::fromUtf8(c.name)) << c.name;
}

}
