/*
 * Checks the grid of entry, position and mark that a SingleTable fills for one sheet of ten
 * entries. The tests cover the grid's bounds for each kind, the errors for indexes and sheets out
 * of range, and the marks on a full or partly filled sheet. TableOf builds the entries and
 * RowTrueCount shows that a row has no marks beyond those expected.
 */
#include "Lottery.h"

#include <gtest/gtest.h>

using namespace Lottery;

namespace {

// Entries whose marks are all the same code, taken from the entry index, so every sheet row is recognisable.
SingleTable TableOf(KujiType kind, int32_t entries)
{
    SingleTable table;
    table.Reset(kind);
    std::vector<MarkCode> row(PositionCount(kind));
    for (int32_t e = 0; e < entries; ++e) {
        std::fill(row.begin(), row.end(), static_cast<MarkCode>(e % MarkCount(kind)));
        table.Append(row.data());
    }
    return table;
}

int32_t RowTrueCount(const CheckData& data, int32_t entry)
{
    int32_t count = 0;
    // UBound gives the last valid index, not a count, hence the "<=" in both loops.
    for (int32_t p = 0; p <= data.UBound(2); ++p)
        for (int32_t m = 0; m <= data.UBound(3); ++m)
            count += data.Get(entry, p, m);
    return count;
}

}

TEST(CheckData, BoundsFollowTheKind)
{
    struct Case {
        KujiType kind;
        int32_t positions;
        int32_t marks;
    };
    // These are last indexes: 12 and 2 for KujiToto mean 13 positions with 3 marks each. The first
    // bound is 9 for every kind, ten rows to a sheet.
    for (const Case c : {Case{KujiToto, 12, 2}, Case{KujiTotoGoal3, 5, 3}, Case{KujiMinitoto, 4, 2}, Case{KujiTotoGoal2, 3, 3}}) {
        const CheckData data = CheckData::ForKind(c.kind);
        EXPECT_EQ(data.UBound(1), 9) << c.kind;
        EXPECT_EQ(data.UBound(2), c.positions) << c.kind;
        EXPECT_EQ(data.UBound(3), c.marks) << c.kind;
    }
}

TEST(CheckData, IndexOutsideTheBoundsRaisesSubscriptOutOfRange)
{
    CheckData data = CheckData::ForKind(KujiMinitoto);
    // The valid indexes end at 9, 4 and 2 here, so each case breaks just one bound, by one step
    // above or below.
    for (const auto& [e, p, m] : {std::tuple{10, 0, 0}, {0, 5, 0}, {0, 0, 3}, {-1, 0, 0}, {0, -1, 0}, {0, 0, -1}}) {
        try {
            data.Set(e, p, m, true);
            ADD_FAILURE() << e << "," << p << "," << m;
        } catch (const RuntimeError& error) {
            EXPECT_EQ(error.Number(), 9);
        }
    }
    EXPECT_THROW((void)data.UBound(4), RuntimeError);
    EXPECT_THROW(CheckData(-1, 1, 1), RuntimeError);
    EXPECT_THROW(CheckData(10, 0, 3), RuntimeError);
}

TEST(CheckData, LastSheetOfTwentyThreeHasThreeRows)
{
    const SingleTable table = TableOf(KujiToto, 23);
    CheckData data;
    // Sheet 3 with 3 entries: two full sheets take entries 0 to 19, which leaves 20 to 22.
    table.GetCheckDataPage(data, 3, 3);
    ASSERT_EQ(data.UBound(1), 9);
    ASSERT_EQ(data.UBound(2), 12);
    ASSERT_EQ(data.UBound(3), 2);
    for (int32_t e = 0; e < 3; ++e) {
        EXPECT_EQ(RowTrueCount(data, e), 13) << e;
        // Entries 20, 21, 22 carry marks 2, 0, 1.
        for (int32_t p = 0; p < 13; ++p)
            EXPECT_TRUE(data.Get(e, p, (20 + e) % 3)) << e << "," << p;
    }
    // The rows past the last entry still exist, but carry no mark.
    for (int32_t e = 3; e < 10; ++e)
        EXPECT_EQ(RowTrueCount(data, e), 0) << e;
}

TEST(CheckData, AllZeroEntrySetsMarkZeroOnly)
{
    const SingleTable table = TableOf(KujiTotoGoal2, 1);
    // The grid starts with the bounds of another kind, so the checks below show that the call
    // reshapes it.
    CheckData data = CheckData::ForKind(KujiToto);
    table.GetCheckDataPage(data, 1, 1);
    EXPECT_EQ(data.UBound(2), 3);
    EXPECT_EQ(data.UBound(3), 3);
    for (int32_t p = 0; p < 4; ++p)
        EXPECT_TRUE(data.Get(0, p, 0));
    // One mark in each of the four positions, and none besides.
    EXPECT_EQ(RowTrueCount(data, 0), 4);
}

TEST(CheckData, SheetOutsideTheTableIsRaised)
{
    const SingleTable table = TableOf(KujiMinitoto, 12);
    CheckData data;
    struct Case {
        int32_t page;
        int32_t count;
        int32_t number;
    };
    // A table without entries has no first sheet, even when no rows are asked for.
    SingleTable none;
    EXPECT_THROW(none.GetCheckDataPage(data, 1, 0), RuntimeError);
    // Of 12 entries the second sheet holds two, so asking for three fails; sheets count from 1,
    // and 11 is more than a sheet's ten rows. The two extreme pages expect 6 instead of 9: ten
    // times such a number does not fit in 32 bits.
    for (const Case c : {Case{2, 3, 9}, Case{0, 1, 9}, Case{1, 11, 9}, Case{std::numeric_limits<int32_t>::max(), 1, 6},
                         Case{std::numeric_limits<int32_t>::min(), 1, 6}}) {
        try {
            table.GetCheckDataPage(data, c.page, c.count);
            ADD_FAILURE() << c.page << "," << c.count;
        } catch (const RuntimeError& error) {
            EXPECT_EQ(error.Number(), c.number) << c.page << "," << c.count;
        }
    }
}
