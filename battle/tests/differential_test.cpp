// SPDX-License-Identifier: GPL-3.0-or-later
// The fast search against the literal half-second rule on many random units:
// ordinary values, zeros, negatives, tiny and huge reloads, hit chances above 1,
// targets at and around the totals the attacker reaches, and values that fault.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdint>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <typeinfo>

#include "battle/testkit/stepwise_reference.h"
#include "battle/time_search.h"
#include "battle/unit_damage.h"

namespace calc::battle {
namespace {

using testkit::StepwiseRun;
using testkit::StepwiseTimeToReach;

// How far the rule is followed step by step (1000 s).
constexpr std::int64_t kReferenceSteps = 2000;

class RandomUnits {
public:
    explicit RandomUnits(std::uint64_t seed) : rng_(seed) {}

    // kind 0: every damage per shot 0 or more; 1: 0 or less; 2: either sign.
    BattleUnit Unit(int kind) {
        BattleUnit unit;
        for (BattleWeapon& weapon : unit.weapons) {
            if (Chance(0.55)) {
                continue;  // an unused slot, all zeros
            }
            weapon.damage = std::abs(Damage());
            weapon.reloadRate = Reload();
            weapon.hitChance = std::abs(HitChance());
            const bool negative = kind == 1 || (kind == 2 && Chance(0.4));
            if (negative) {
                (Chance(0.5) ? weapon.damage : weapon.hitChance) *= -1;
            }
            if (Chance(0.01)) {
                weapon = FaultyWeapon();
            }
        }
        return unit;
    }

    // Mostly a total the attacker reaches within the steps the rule is
    // followed, taken exactly or nudged by the least amount either way.
    double Target(const BattleUnit& attacker) {
        const int pick = Below(10);
        if (pick == 0) {
            return Uniform(-10, 1e4);
        }
        if (pick == 1) {
            return std::pow(10.0, Uniform(5, 300));
        }
        const double time = 0.5 * static_cast<double>(1 + Below(pick < 6 ? 200 : kReferenceSteps));
        double total = 0;
        try {
            total = UnitDamageInTime(attacker, time);
        } catch (const EMathError&) {
            return Uniform(0, 1000);
        }
        switch (Below(4)) {
            case 0: return std::nextafter(total, -std::numeric_limits<double>::infinity());
            case 1: return std::nextafter(total, std::numeric_limits<double>::infinity());
            default: return total;
        }
    }

    // Small whole damages of either sign, whose totals often cancel to 0: a
    // dealing weapon and a healing one at similar rates, sometimes with others.
    BattleUnit Cancelling() {
        BattleUnit unit;
        const double reloads[] = {0.5, 1, 1.5, 2, 3};
        const double deal = static_cast<double>(1 + Below(12));
        const double dealReload = reloads[Below(5)];
        const double healReload = reloads[Below(5)];
        const double heal = std::round(deal * healReload / dealReload) + static_cast<double>(Below(3) - 1);
        unit.weapons[static_cast<std::size_t>(Below(12))] = {deal, dealReload, 1};
        unit.weapons[static_cast<std::size_t>(Below(12))] = {-heal, healReload, 1};
        for (BattleWeapon& weapon : unit.weapons) {
            if (Chance(0.1)) {
                weapon = {static_cast<double>(Below(11) - 5), reloads[Below(5)], 1};
            }
        }
        return unit;
    }

    double Uniform(double low, double high) { return std::uniform_real_distribution<double>(low, high)(rng_); }

private:
    bool Chance(double p) { return std::uniform_real_distribution<double>(0, 1)(rng_) < p; }
    int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

    double Damage() {
        switch (Below(8)) {
            case 0: return 0;
            case 1: return static_cast<double>(1 + Below(100));
            case 2: return std::pow(10.0, Uniform(-30, -5));
            case 3: return std::pow(10.0, Uniform(6, 20));
            default: return Uniform(0, 500);
        }
    }

    double Reload() {
        switch (Below(12)) {
            case 0: return 0;
            case 1: return -Uniform(0, 10);
            case 2: return 0.5 * static_cast<double>(1 + Below(20));
            case 3: return std::pow(10.0, Uniform(-20, -3));  // counts that may pass int64
            case 4: return std::pow(10.0, Uniform(3, 30));   // one shot for ever
            case 5: return 0.1 * static_cast<double>(1 + Below(10));
            default: return Uniform(0.05, 30);
        }
    }

    double HitChance() {
        switch (Below(8)) {
            case 0: return 0;
            case 1: return 1;
            case 2: return Uniform(1, 5);
            default: return Uniform(0, 1);
        }
    }

    BattleWeapon FaultyWeapon() {
        switch (Below(3)) {
            case 0: return {1e39, 1, 1};      // damage beyond single
            case 1: return {1e20, 1, 1e19};   // damage x hit chance beyond single
            default: return {1e30, 1e-7, 1};  // the damage passes single range after 34 s
        }
    }

    std::mt19937_64 rng_;
};

std::string Describe(const BattleUnit& unit, double target) {
    std::ostringstream text;
    text.precision(17);
    text << "target " << target << ";";
    for (const BattleWeapon& w : unit.weapons) {
        text << " {" << w.damage << ", " << w.reloadRate << ", " << w.hitChance << "}";
    }
    return text.str();
}

struct Tally {
    int finished = 0;
    int unfinished = 0;
    int reached = 0;
    int zero = 0;
    int laterZero = 0;  // a zero total after non-zero ones
    int faults = 0;
};

void Compare(const BattleUnit& attacker, double target, Tally& tally) {
    SCOPED_TRACE(Describe(attacker, target));
    StepwiseRun stepwise;
    const std::type_info* stepwiseFault = nullptr;
    try {
        StepwiseTimeToReach(attacker, target, kReferenceSteps, &stepwise);
    } catch (const EMathError& error) {
        stepwiseFault = &typeid(error);
    }
    SearchBudget budget(200000);
    SearchOutcome fast;
    try {
        fast = SearchTimeToReach(attacker, target, budget);
    } catch (const SearchGaveUp&) {
        // Only where the rule itself has not ended within the steps followed.
        EXPECT_TRUE(stepwiseFault == nullptr && !stepwise.time.has_value()) << "gave up on a decided search";
        ++tally.unfinished;
        return;
    }
    if (stepwiseFault != nullptr) {
        ++tally.finished;
        ++tally.faults;
        ASSERT_EQ(fast.end, SearchEnd::Fault);
        EXPECT_EQ(fast.step, stepwise.steps);
        try {
            std::rethrow_exception(fast.fault);
        } catch (const EMathError& error) {
            EXPECT_EQ(typeid(error), *stepwiseFault);
        }
        return;
    }
    if (!stepwise.time.has_value()) {
        ++tally.unfinished;
        // Whatever the fast search found lies beyond the steps followed.
        if (fast.end != SearchEnd::Unreachable) {
            EXPECT_GT(fast.step, kReferenceSteps);
        }
        return;
    }
    ++tally.finished;
    if (stepwise.steps == 0) {
        EXPECT_EQ(fast.end, SearchEnd::NotStarted);
    } else if (*stepwise.time == 0) {
        ++tally.zero;
        tally.laterZero += stepwise.steps > 1 ? 1 : 0;
        EXPECT_EQ(fast.end, SearchEnd::ZeroTotal);
        EXPECT_EQ(fast.step, stepwise.steps);
    } else {
        ++tally.reached;
        EXPECT_EQ(fast.end, SearchEnd::TargetReached);
        EXPECT_EQ(fast.step, stepwise.steps);
        EXPECT_EQ(0.5 * static_cast<double>(fast.step), *stepwise.time);
    }
}

TEST(FastSearchAgainstTheStepwiseRule, RandomUnitsOfEveryKind) {
    RandomUnits random(20240611);
    Tally tally;
    for (int i = 0; i < 1500 && !HasFatalFailure(); ++i) {
        const BattleUnit attacker = random.Unit(i % 3);
        Compare(attacker, random.Target(attacker), tally);
    }
    // The comparison must have had something to compare.
    EXPECT_GT(tally.finished, 1000);
    EXPECT_GT(tally.reached, 500);
    EXPECT_GT(tally.faults, 10);
    std::printf("finished %d (reached %d, zero %d of which later %d, faults %d), unfinished %d\n", tally.finished,
                tally.reached, tally.zero, tally.laterZero, tally.faults, tally.unfinished);
}

TEST(FastSearchAgainstTheStepwiseRule, DamagesThatCancelOut) {
    RandomUnits random(4711);
    Tally tally;
    for (int i = 0; i < 600 && !HasFatalFailure(); ++i) {
        const BattleUnit attacker = random.Cancelling();
        Compare(attacker, i % 2 == 0 ? random.Target(attacker) : random.Uniform(1, 300), tally);
    }
    EXPECT_GT(tally.reached, 100);
    EXPECT_GT(tally.laterZero, 50);
    std::printf("finished %d (reached %d, zero %d of which later %d), unfinished %d\n", tally.finished,
                tally.reached, tally.zero, tally.laterZero, tally.unfinished);
}

// Past the steps the rule can be followed, a total that never falls still checks
// the answer: the step found reaches the target and the step before does not.
TEST(FastSearchAgainstTheStepwiseRule, LateAnswersOfGrowingDamage) {
    RandomUnits random(77);
    for (int i = 0; i < 300; ++i) {
        const BattleUnit attacker = random.Unit(0);
        const double target = std::pow(10.0, 3.0 + 0.05 * i);
        SCOPED_TRACE(Describe(attacker, target));
        SearchBudget budget;
        SearchOutcome outcome;
        try {
            outcome = SearchTimeToReach(attacker, target, budget);
        } catch (const SearchGaveUp&) {
            FAIL() << "gave up on damage that never falls";
        }
        // Ordinary units take a bounded number of spans, however late the answer.
        EXPECT_LE(SearchBudget::kDefaultEvaluations - budget.Left(), 12 * 130);
        if (outcome.end != SearchEnd::TargetReached) {
            continue;
        }
        const double time = 0.5 * static_cast<double>(outcome.step);
        EXPECT_GE(UnitDamageInTime(attacker, time), target);
        if (outcome.step > 1) {
            EXPECT_LT(UnitDamageInTime(attacker, time - 0.5), target);
        }
    }
}

}  // namespace
}  // namespace calc::battle
