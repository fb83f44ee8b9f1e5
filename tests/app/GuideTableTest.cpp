/*
 * Checks, site by site, which guide action each listed page code gives. A site is one test
 * parameter: a plain function from page code to action, with the rows of expected pairs, so the
 * checks need no window, driver or earlier page. The parameterised test walks the rows of its
 * site, and the list at the end supplies the sites.
 */
#include "GuideTable.h"

#include "TestCaseName.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// One expected pair: {21, To(3)} in the official rows means that guide(21) must equal {Marker, 3}.
struct Row {
    int32_t code;
    GuideAction action;
};

struct SiteTable {
    const char* name;
    GuideAction (*guide)(int32_t);
    std::vector<Row> rows;

    // GoogleTest finds this by argument-dependent lookup and prints the site's name instead of the
    // parameter's raw bytes.
    friend void PrintTo(const SiteTable& t, std::ostream* os) { *os << t.name; }
};

// Both carry -1 but differ in the kind of action, so they are not interchangeable in a row: None
// is a marker action without a step, Nothing is no marker action.
const GuideAction None{GuideAction::Marker, -1};
const GuideAction Nothing{GuideAction::Nothing, -1};

GuideAction To(int32_t marker)
{
    return {GuideAction::Marker, marker};
}

class GuideTableTest : public ::testing::TestWithParam<SiteTable> {};

TEST_P(GuideTableTest, EachPageCodeMovesTheMarkerToTheNextStep)
{
    // EXPECT, not ASSERT, lets the remaining rows run after a mismatch.
    for (const Row& row : GetParam().rows)
        EXPECT_EQ(GetParam().guide(row.code), row.action) << "page code " << row.code;
}

// Rows can't be shared between sites, as the same code can lead to different steps: 12 gives step
// 3 for Rakuten Bank, step 4 for Japan Net Bank and Nothing for the official store. The generated
// test names must differ, since GoogleTest rejects duplicates.
INSTANTIATE_TEST_SUITE_P(
    Sites, GuideTableTest,
    ::testing::Values(
        SiteTable{"Official",
                  GuideTable::Official,
                  {{0, None},
                   {1, To(0)},
                   {2, None},
                   {10, Nothing},
                   {20, None},
                   {21, To(3)},
                   {22, To(4)},
                   // The cart page is the result of the cart, the reservation page of the reservation.
                   {30, {GuideAction::Completion, -1, 0}},
                   {31, {GuideAction::Completion, -1, 1}},
                   {40, None},
                   {50, None},
                   {98, Nothing},
                   {99, {GuideAction::CancelAutoRun, -1}},
                   {100, None},
                   {12, Nothing},
                   {-1, Nothing}}},
        // The banks point at their logout after the last sheet.
        SiteTable{"RakutenBank",
                  GuideTable::RBank,
                  {{0, None},
                   {1, To(0)},
                   {11, Nothing},
                   {12, To(3)},
                   {13, To(4)},
                   {14, To(5)},
                   {15, To(5)},
                   {16, {GuideAction::Completion, 1}},
                   {22, Nothing},
                   {23, Nothing},
                   {24, Nothing},
                   {91, To(1)},
                   {21, Nothing},
                   {30, Nothing}}},
        SiteTable{"JapanNetBank",
                  GuideTable::JNB,
                  {{0, None},
                   {1, To(0)},
                   {11, To(3)},
                   {12, To(4)},
                   {13, To(5)},
                   {14, To(5)},
                   {15, {GuideAction::Completion, 1}},
                   {21, Nothing},
                   {22, Nothing},
                   {100, Nothing},
                   {16, Nothing},
                   {91, Nothing}}},
        // The store's member login is step 1; nothing is left to do after the last sheet.
        SiteTable{"RakutenToto",
                  GuideTable::Rtoto,
                  {{0, None},
                   {1, To(1)},
                   {10, Nothing},
                   {11, Nothing},
                   {12, To(3)},
                   {13, To(4)},
                   {14, To(5)},
                   {15, To(5)},
                   {16, {GuideAction::Completion, -1}},
                   {21, Nothing},
                   {22, Nothing},
                   {31, Nothing},
                   {32, Nothing},
                   {41, Nothing},
                   {91, Nothing}}}),
    [](const auto& info) { return TestCaseName(info.param.name); });

}
