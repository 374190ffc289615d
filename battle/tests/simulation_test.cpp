// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "battle/tests/armed_unit.h"
#include "battle/display.h"
#include "battle/simulation.h"

namespace calc::battle {
namespace {

using testkit::Armed;

void ExpectTimes(const BattleTimes& actual, const BattleTimes& expected) {
    EXPECT_EQ(actual.unit1ShieldsDown, expected.unit1ShieldsDown);
    EXPECT_EQ(actual.unit1Destroyed, expected.unit1Destroyed);
    EXPECT_EQ(actual.unit2ShieldsDown, expected.unit2ShieldsDown);
    EXPECT_EQ(actual.unit2Destroyed, expected.unit2Destroyed);
}

// The README's battle: Unit 1 is destroyed at 20 s, so Unit 2's destruction at
// 30 s is not shown.
TEST(SimulateBattle, TwoArmedUnits) {
    const BattleUnit unit1 = Armed({{100, 10, 1}}, 150, 50);
    BattleUnit unit2 = Armed({{50, 5, 1}}, 200, 100);
    ExpectTimes(SimulateBattle(unit1, unit2), {0.5, 20, 0.5, 30});
    ExpectTimes(ShownTimes(SimulateBattle(unit1, unit2)), {0.5, 20, 0.5, 0});
    unit2.shields = 1000;
    ExpectTimes(SimulateBattle(unit1, unit2), {0.5, 20, 100, 120});
}

TEST(SimulateBattle, ATargetOfZeroOrLessIsNeverSearched) {
    // Weapons beyond single range would fault as soon as a search evaluated them.
    const BattleUnit faulty = Armed({{1e39, 1, 1}});
    ExpectTimes(SimulateBattle(faulty, faulty), {0, 0, 0, 0});
    // Hull -100 and shields 50: destruction needs -50, the shields still 50.
    const BattleUnit attacker = Armed({{10, 1, 1}});
    ExpectTimes(SimulateBattle(Armed({}, -100, 50), attacker), {5, 0, 0, 0});
}

// The first search that faults ends the battle; the searches run as
// Unit 2 destroyed, Unit 1 destroyed, Unit 2 shields, Unit 1 shields.
TEST(SimulateBattle, TheFirstFaultingSearchDecidesTheFault) {
    const BattleWeapon overflows{1e39, 1, 1};
    const BattleWeapon invalid{1, 1e-30, 1};
    EXPECT_THROW(SimulateBattle(Armed({overflows}, 1, 1), Armed({invalid}, 1, 1)), EOverflow);
    // Unit 2 cannot be destroyed (hull + shields 0), so Unit 2 attacks first.
    EXPECT_THROW(SimulateBattle(Armed({overflows}, 1, 1), Armed({invalid}, -50, 50)), EInvalidOp);
    // A destruction target beyond double range faults before any search.
    EXPECT_THROW(SimulateBattle(Armed({invalid}, 1, 1), Armed({invalid}, 1e308, 1e308)), EOverflow);
    EXPECT_THROW(SimulateBattle(Armed({invalid}, -1e308, -1e308), Armed({invalid}, 1, 1)), EOverflow);
}

TEST(SimulateBattle, TheFourSearchesShareOneBudget) {
    const BattleUnit swinging = Armed({{10, 1, 1}, {-21, 2, 1}}, 5, 4);
    SearchBudget plenty;
    ExpectTimes(SimulateBattle(swinging, swinging, plenty), {3, 3, 3, 3});
    const std::int64_t used = SearchBudget::kDefaultEvaluations - plenty.Left();
    SearchBudget threeSearches(3 * used / 4);
    EXPECT_THROW(SimulateBattle(swinging, swinging, threeSearches), SearchGaveUp);
}

TEST(SimulateBattle, AShieldsSearchEqualToTheDestructionSearchIsNotRunTwice) {
    const BattleUnit swinging = Armed({{10, 1, 1}, {-21, 2, 1}});
    SearchBudget hullAndShields;
    ExpectTimes(SimulateBattle(swinging, Armed({}, 0, 5), hullAndShields), {0, 0, 3, 3});
    SearchBudget hullOnly;
    ExpectTimes(SimulateBattle(swinging, Armed({}, 5, 0), hullOnly), {0, 0, 0, 3});
    EXPECT_EQ(hullAndShields.Left(), hullOnly.Left());
}

TEST(SimulateBattle, LargeHitPointsAreAnsweredAtOnce) {
    // 100 damage a second against 10^12 hit points: ten billion seconds, as
    // single precision sees it. 10^12 damage rounds below 10^12 in single, so it
    // takes the next single time, 10^10 + 1024, which the step at 10^10 + 512
    // rounds up to (ties to even).
    const BattleUnit unit1 = Armed({{100, 1, 1}});
    const BattleUnit unit2 = Armed({}, 1e12 - 5e5, 5e5);
    ExpectTimes(SimulateBattle(unit1, unit2), {0, 0, 5000, 1e10 + 512});
}

}  // namespace
}  // namespace calc::battle
