// SPDX-License-Identifier: GPL-3.0-or-later
// Goal seek through the real handler: with a threshold of 50 and a shield crew
// modifier of 0.5, a damage base of 100 loses (100 - 50) x 0.5 = 25 crew a shot.
#include "frame/goal_seek/goal_seek.h"

#include <gtest/gtest.h>

#include "frame/goal_seek/tests/solved_at.h"
#include "crewloss/unit1.h"

namespace calc::crewloss {
namespace {

using testkit::SolvedAt;

TEST(CrewLossGoalSeek, DamageBaseForTwentyFivePerShot) {
    TForm1 form;
    form.Field("damage_threshold").SetText("50");
    form.Field("shield_crew_modifier").SetText("0.5");
    form.Field("hull_crew_modifier").SetText("1");
    form.Field("reload").SetText("4");
    form.Field("hit_chance").SetText("0.8");
    const SeekRequest request{"damage_base", "shields_up.per_shot", "25"};
    const SeekOutcome outcome = GoalSeek(form, request);
    ASSERT_TRUE(SolvedAt(outcome, "100", "25"));

    ApplySeekOutcome(form, request, outcome);
    EXPECT_EQ(form.Field("shields_down.per_shot").Text(), "50");
}

}  // namespace
}  // namespace calc::crewloss
