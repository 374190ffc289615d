// SPDX-License-Identifier: GPL-3.0-or-later
// Goal seek through the real handler. The README's Unit 1 deals 100 at once and
// 100 more every 10 s (500 by 50 s, 600 by 60 s); an unarmed Unit 2 with 100
// shields survives into the 60 s step once hull and shields exceed 500.
#include "frame/goal_seek/goal_seek.h"

#include <gtest/gtest.h>

#include "battle/unit1.h"

namespace calc::battle {
namespace {

class BattleGoalSeek : public ::testing::Test {
protected:
    BattleGoalSeek() {
        form.Field("unit1.weapon1.damage").SetText("100");
        form.Field("unit1.weapon1.reload").SetText("10");
        form.Field("unit1.weapon1.hit_chance").SetText("1");
        form.Field("unit1.hull").SetText("150");
        form.Field("unit1.shields").SetText("50");
        form.Field("unit2.hull").SetText("200");
        form.Field("unit2.shields").SetText("100");
    }
    TForm1 form;
};

TEST_F(BattleGoalSeek, Unit2HullThatSurvivesSixtySeconds) {
    const SeekRequest request{"unit2.hull", "unit2.destroyed", "60"};
    const SeekOutcome outcome = GoalSeek(form, request);
    ASSERT_TRUE(outcome.solved) << outcome.reason;
    EXPECT_EQ(outcome.atMostSide->inputText, "400");
    EXPECT_EQ(outcome.atMostSide->resultText, "50");
    EXPECT_EQ(outcome.chosen->resultText, "60");
    EXPECT_GT(std::stod(outcome.chosen->inputText), 400);
    EXPECT_LE(std::stod(outcome.chosen->inputText), 400.0004);
}

// "---" is later than every time: Unit 1's shields never go down when Unit 2 is unarmed.
TEST_F(BattleGoalSeek, NoWeaponNoCrossing) {
    const SeekRequest request{"unit2.hull", "unit1.shields_down", "60", "Button1", SeekSide::AtMost};
    const SeekOutcome outcome = GoalSeek(form, request);
    EXPECT_FALSE(outcome.solved);
    EXPECT_EQ(outcome.status, SeekStatus::NoCrossing);
    EXPECT_NE(outcome.reason.find("unit1.shields_down stays above 60 for unit2.hull from 0 to 1.8E308"),
              std::string::npos)
        << outcome.reason;
}

}  // namespace
}  // namespace calc::battle
