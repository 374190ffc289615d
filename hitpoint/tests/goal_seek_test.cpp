// SPDX-License-Identifier: GPL-3.0-or-later
// Goal seek through the real handlers: answers worked out by hand.
#include "frame/goal_seek/goal_seek.h"

#include <gtest/gtest.h>

#include "frame/goal_seek/tests/solved_at.h"
#include "hitpoint/unit1.h"

namespace calc::hitpoint {
namespace {

using testkit::SolvedAt;

// 0.7 % of 1,000,000 hull HPs is 7000 shield HPs.
TEST(HitPointGoalSeek, ShieldPercentForSevenThousandHitPoints) {
    TForm1 form;
    form.Field("hull").SetText("1000000");
    const SeekRequest request{"shields.percent", "shields.hit_points", "7000"};
    const SeekOutcome outcome = GoalSeek(form, request);
    ASSERT_TRUE(SolvedAt(outcome, "0.7", "7000"));
    EXPECT_EQ(outcome.shortSide->resultText, "6999.99999999999");

    ApplySeekOutcome(form, request, outcome);
    EXPECT_EQ(form.Field("shields.hit_points").Text(), "7000");
}

// A maximum of 100 reloads at 5 per second over a total time of 20 (Button2),
// and the other way round from the rate (Button3), with a comma separator.
TEST(HitPointGoalSeek, TotalReloadTimeForARate) {
    TForm1 form;
    form.Settings().decimalSeparator = ",";
    form.Field("reload.maximum").SetText("100");
    SeekRequest byTime{"reload.total_time", "reload.rate", "5", "Button2"};
    byTime.side = SeekSide::AtMost;  // the rate falls as the time grows
    const SeekOutcome time = GoalSeek(form, byTime);
    ASSERT_TRUE(SolvedAt(time, "20", "5"));

    const SeekRequest byRate{"reload.rate", "reload.total_time", "2,5", "Button3"};
    const SeekOutcome rate = GoalSeek(form, byRate);
    ASSERT_TRUE(SolvedAt(rate, "40", "2,5"));
}

}  // namespace
}  // namespace calc::hitpoint
