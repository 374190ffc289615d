// SPDX-License-Identifier: GPL-3.0-or-later
// Goal seek through the real handler, which reads in single precision:
// 100 damage at hit chance 1 every 2 s is 50 per second.
#include "frame/goal_seek/goal_seek.h"

#include <gtest/gtest.h>

#include "frame/goal_seek/tests/solved_at.h"
#include "output/unit1.h"

namespace calc::output {
namespace {

using testkit::SolvedAt;

TEST(OutputGoalSeek, ReloadForFiftyPerSecond) {
    TForm1 form;
    form.Field("weapon1.damage").SetText("100");
    form.Field("weapon1.hit_chance").SetText("1");
    // A reload of 0 shows 0 and a tiny one overflows; the answer lies beyond.
    const SeekRequest request{"weapon1.reload", "average.1s", "50"};
    const SeekOutcome outcome = GoalSeek(form, request);
    ASSERT_TRUE(SolvedAt(outcome, "2", "50"));
    EXPECT_TRUE(outcome.note.empty()) << outcome.note;

    ApplySeekOutcome(form, request, outcome);
    EXPECT_EQ(form.Field("average.1s").Text(), "50");
    EXPECT_EQ(form.Field("average.10s").Text(), "500");
}

}  // namespace
}  // namespace calc::output
