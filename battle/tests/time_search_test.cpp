// SPDX-License-Identifier: GPL-3.0-or-later
// The fast search on cases whose answers are known, each also run through the
// literal half-second rule.
#include <gtest/gtest.h>

#include <typeinfo>

#include "battle/tests/armed_unit.h"
#include "battle/testkit/stepwise_reference.h"
#include "battle/time_search.h"
#include "battle/unit_damage.h"

namespace calc::battle {
namespace {

using testkit::Armed;
using testkit::StepwiseTimeToReach;

constexpr BattleWeapon kNone{0, 0, 0};

struct KnownCase {
    const char* name;
    BattleUnit attacker;
    double target;
    double time;
    SearchEnd end;
};

TEST(TimeToReach, KnownAnswersMatchTheStepwiseRule) {
    const BattleWeapon strong{100, 10, 1};
    const KnownCase cases[] = {
        // Cumulative damage 5 from 0.5 s to 3.5 s, 10 at 4 s.
        {"target met at the first step", Armed({{10, 2, 0.5}}), 5, 0.5, SearchEnd::TargetReached},
        {"target met exactly later", Armed({{10, 2, 0.5}}), 10, 4.0, SearchEnd::TargetReached},
        {"target just above a total", Armed({{10, 2, 0.5}}), 5.0001, 4.0, SearchEnd::TargetReached},
        // A firing weapon counts one shot from the first step on.
        {"first shot at once", Armed({strong}), 100, 0.5, SearchEnd::TargetReached},
        {"second shot", Armed({strong}), 100.5, 20.0, SearchEnd::TargetReached},
        {"third shot", Armed({strong}), 300, 30.0, SearchEnd::TargetReached},
        {"weapon 12 alone", Armed({kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone,
                                   strong}),
         300, 30.0, SearchEnd::TargetReached},
        {"target 0 never starts", Armed({strong}), 0, 0, SearchEnd::NotStarted},
        {"negative target never starts", Armed({strong}), -1, 0, SearchEnd::NotStarted},
        {"no weapon fires", Armed({{100, 0, 1}, {100, -1, 1}}), 50, 0, SearchEnd::ZeroTotal},
        {"hit chance 0", Armed({{100, 1, 0}}), 50, 0, SearchEnd::ZeroTotal},
        {"unarmed", Armed({}), 50, 0, SearchEnd::ZeroTotal},
        // 10 - 10 at the first step: later steps would total more.
        {"first step totals 0", Armed({{10, 1, 1}, {-10, 2, 1}}), 100, 0, SearchEnd::ZeroTotal},
        // 10 x floor(t) - 21 x floor(t / 2) swings around 0 and hits it at 21 s.
        {"a later step totals 0", Armed({{10, 1, 1}, {-21, 2, 1}}), 100, 0, SearchEnd::ZeroTotal},
        {"a swing reaches the target first", Armed({{10, 1, 1}, {-21, 2, 1}}), 9, 3.0, SearchEnd::TargetReached},
        {"hit chance above 1", Armed({{10, 1, 2.5}}), 50, 2.0, SearchEnd::TargetReached},
        {"negative damage times negative hit chance", Armed({{-10, 1, -1}}), 30, 3.0, SearchEnd::TargetReached},
    };
    for (const KnownCase& row : cases) {
        SCOPED_TRACE(row.name);
        SearchBudget budget;
        const SearchOutcome outcome = SearchTimeToReach(row.attacker, row.target, budget);
        EXPECT_EQ(outcome.end, row.end);
        SearchBudget again;
        EXPECT_EQ(TimeToReach(row.attacker, row.target, again), row.time);
        const auto stepwise = StepwiseTimeToReach(row.attacker, row.target);
        EXPECT_EQ(stepwise.time, row.time);
        EXPECT_EQ(outcome.step, stepwise.steps);
    }
}

TEST(TimeToReach, ATargetOfZeroLooksAtNoWeapon) {
    // Weapon values beyond single range fault only when a step is evaluated.
    const BattleUnit attacker = Armed({{1e39, 1, 1}});
    SearchBudget budget;
    EXPECT_EQ(TimeToReach(attacker, 0, budget), 0);
    EXPECT_THROW(TimeToReach(attacker, 1, budget), EOverflow);
}

struct FaultCase {
    const char* name;
    BattleUnit attacker;
    double target;
    const std::type_info& fault;
};

// Each fault is checked against the rule's own: the same class at the same step.
TEST(TimeToReach, FaultsAtTheStepAndOfTheClassTheRuleFaults) {
    // Faults of the count: time / reload past 2^63 from 9223.37 s on (reload
    // 1e-15) or from the first step (reload 1e-30). Faults of the damage: 1e30
    // per shot passes single range after 3.4e8 shots, from 3402.8 s on.
    const BattleWeapon lateInvalid{1e-10, 1e-15, 1};
    const BattleWeapon lateOverflow{1e30, 1e-5, 1};
    const FaultCase cases[] = {
        {"damage beyond single", Armed({kNone, {1e39, 1, 1}}), 10, typeid(EOverflow)},
        {"hit chance beyond single", Armed({{1, 1, -1e39}}), 10, typeid(EOverflow)},
        {"reload beyond single, still converted", Armed({{0, 1e39, 0}}), 10, typeid(EOverflow)},
        {"damage x hit chance beyond single, weapon never fires", Armed({{1e20, 0, 1e20}}), 10, typeid(EOverflow)},
        {"shot count beyond int64 at once", Armed({{1, 1e-30, 1}}), 10, typeid(EInvalidOp)},
        {"the first faulting weapon decides: invalid", Armed({{1, 1e-30, 1}, {1e39, 1, 1}}), 10,
         typeid(EInvalidOp)},
        {"the first faulting weapon decides: overflow", Armed({{1e39, 1, 1}, {1, 1e-30, 1}}), 10,
         typeid(EOverflow)},
        {"shot count beyond int64 later", Armed({lateInvalid}), 1e12, typeid(EInvalidOp)},
        {"damage beyond single later", Armed({lateOverflow}), 1e300, typeid(EOverflow)},
        {"the earlier fault wins over the earlier weapon", Armed({lateInvalid, lateOverflow}), 1e300,
         typeid(EOverflow)},
        {"a late fault with damage taken away", Armed({{-1e-10, 1e-15, 1}}), 1, typeid(EInvalidOp)},
    };
    for (const FaultCase& row : cases) {
        SCOPED_TRACE(row.name);
        SearchBudget budget;
        const SearchOutcome outcome = SearchTimeToReach(row.attacker, row.target, budget);
        ASSERT_EQ(outcome.end, SearchEnd::Fault);
        testkit::StepwiseRun stepwise;
        try {
            StepwiseTimeToReach(row.attacker, row.target, 100000, &stepwise);
            ADD_FAILURE() << "the stepwise rule did not fault";
        } catch (const EMathError& error) {
            EXPECT_EQ(typeid(error), row.fault);
        }
        EXPECT_EQ(outcome.step, stepwise.steps);
        try {
            TimeToReach(row.attacker, row.target, budget);
            ADD_FAILURE() << "no fault raised";
        } catch (const EMathError& error) {
            EXPECT_EQ(typeid(error), row.fault);
        }
    }
}

TEST(TimeToReach, ATargetMetBeforeALateFaultGivesItsTime) {
    // 1e-10 per shot at 1e15 shots a second: 1e5 damage a second.
    const BattleUnit attacker = Armed({{1e-10, 1e-15, 1}});
    SearchBudget budget;
    EXPECT_EQ(TimeToReach(attacker, 1e6, budget), StepwiseTimeToReach(attacker, 1e6).time);
}

struct NeverCase {
    const char* name;
    BattleUnit attacker;
    double target;
};

// The rule would step forever: the search says "never" and does little work.
TEST(TimeToReach, ATargetOutOfReachGivesZeroQuickly) {
    const NeverCase cases[] = {
        {"every weapon takes damage away", Armed({{-5, 1, 1}, {-3, 2, 0.5}}), 10},
        {"beyond what the shots can deal", Armed({{1, 1e6, 1}}), 1e300},
        {"beyond what the shots can deal, every weapon", Armed({{1, 1, 1}, {2, 3, 1}, {7, 0.7, 0.3}}), 1e300},
        {"slightly more taken than dealt", Armed({{10, 1, 1}, {-10.5, 1, 1}}), 100},
        {"more taken than dealt, in bursts", Armed({{50, 3, 1}, {-26.5, 1.5, 1}}), 100},
    };
    for (const NeverCase& row : cases) {
        SCOPED_TRACE(row.name);
        SearchBudget budget;
        const SearchOutcome outcome = SearchTimeToReach(row.attacker, row.target, budget);
        EXPECT_EQ(outcome.end, SearchEnd::Unreachable);
        EXPECT_LT(SearchBudget::kDefaultEvaluations - budget.Left(), SearchBudget::kDefaultEvaluations / 10);
        const auto stepwise = StepwiseTimeToReach(row.attacker, row.target, 4000);
        EXPECT_FALSE(stepwise.time.has_value()) << *stepwise.time;
    }
}

// 10 x floor(t) - 20 x floor(t / 2) + 1 stays at 1 or 11 until the singles'
// rounding takes over, some hundred million seconds on: nothing decides it soon.
TEST(TimeToReach, DamageThatSwingsWithoutSettlingGivesUp) {
    const BattleUnit attacker = Armed({{10, 1, 1}, {-20, 2, 1}, {1, 1e30, 1}});
    SearchBudget budget(100000);
    try {
        SearchTimeToReach(attacker, 100, budget);
        FAIL() << "the search did not give up";
    } catch (const SearchGaveUp& error) {
        EXPECT_EQ(error.Message(),
                  "The battle search gave up: the damage of these weapons rises and falls without settling, "
                  "so no time can be given");
    }
    EXPECT_LE(budget.Left(), 0);
}

TEST(TimeToReach, ABudgetSpentOnOneSearchIsGoneForTheNext) {
    const BattleUnit attacker = Armed({{10, 1, 1}, {-21, 2, 1}});
    SearchBudget budget(1000);
    EXPECT_EQ(TimeToReach(attacker, 9, budget), 3.0);
    const std::int64_t left = budget.Left();
    EXPECT_LT(left, 1000);
    SearchBudget exact(1000 - left);
    EXPECT_EQ(TimeToReach(attacker, 9, exact), 3.0);
    SearchBudget tooSmall(1000 - left - 2);
    EXPECT_THROW(TimeToReach(attacker, 9, tooSmall), SearchGaveUp);
}

}  // namespace
}  // namespace calc::battle
