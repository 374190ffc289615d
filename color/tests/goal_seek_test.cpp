// SPDX-License-Identifier: GPL-3.0-or-later
// Goal seek through the real handler: 127.5 / 255 is exactly 0.5.
#include "frame/goal_seek/goal_seek.h"

#include <gtest/gtest.h>

#include "frame/goal_seek/tests/solved_at.h"
#include "color/unit1.h"

namespace calc::color {
namespace {

using testkit::SolvedAt;

TEST(ColorGoalSeek, RedForHalfIntensity) {
    TForm1 form;
    const SeekRequest request{"rgb255.red", "rgb1.red", "0.5"};
    const SeekOutcome outcome = GoalSeek(form, request);
    ASSERT_TRUE(SolvedAt(outcome, "127.5", "0.5"));
}

}  // namespace
}  // namespace calc::color
