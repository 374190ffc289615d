// SPDX-License-Identifier: GPL-3.0-or-later
// Goal seek through the real handler: 2.5 x 144 / 120 = 3.
#include "frame/goal_seek/goal_seek.h"

#include <gtest/gtest.h>

#include "frame/goal_seek/tests/solved_at.h"
#include "scaling/unit1.h"

namespace calc::scaling {
namespace {

using testkit::SolvedAt;

TEST(ScalingGoalSeek, NewUnitSizeForScaleSodThree) {
    TForm1 form;
    form.Field("scale_sod").SetText("2.5");
    form.Field("unit_size").SetText("120");
    const SeekRequest request{"new_unit_size", "new_scale_sod", "3"};
    const SeekOutcome outcome = GoalSeek(form, request);
    ASSERT_TRUE(SolvedAt(outcome, "144", "3"));
    EXPECT_EQ(outcome.shortSide->resultText, "2.99999999999999");
    EXPECT_EQ(form.Field("new_unit_size").Text(), "0");  // the form is left as it was
}

}  // namespace
}  // namespace calc::scaling
