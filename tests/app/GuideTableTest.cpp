#include "GuideTable.h"

#include <gtest/gtest.h>

namespace {

struct Row {
    int32_t code;
    GuideAction action;
};

TEST(GuideTableTest, OfficialCodesMoveTheMarkerToTheNextStep)
{
    const Row rows[] = {
        {0, {GuideAction::Marker, -1}},   {1, {GuideAction::Marker, 0}},    {2, {GuideAction::Marker, -1}},
        {10, {GuideAction::Nothing, -1}}, {20, {GuideAction::Marker, -1}},  {21, {GuideAction::Marker, 3}},
        {22, {GuideAction::Marker, 4}},   {30, {GuideAction::Completion}},  {31, {GuideAction::Completion}},
        {40, {GuideAction::Marker, -1}},  {50, {GuideAction::Marker, -1}},  {98, {GuideAction::Nothing, -1}},
        {99, {GuideAction::CancelAutoRun}}, {100, {GuideAction::Marker, -1}}, {12, {GuideAction::Nothing, -1}},
        {-1, {GuideAction::Nothing, -1}},
    };
    for (const Row& row : rows)
        EXPECT_EQ(GuideTable::Official(row.code), row.action) << "page code " << row.code;
}

}
