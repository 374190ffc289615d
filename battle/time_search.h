// SPDX-License-Identifier: GPL-3.0-or-later
// When does an attacker's cumulative damage first reach a target? The answer is
// the one of the half-second rule: look at 0.5 s, 1 s, 1.5 s, ... and stop at the
// first step whose total is exactly 0 (answer 0) or reaches the target (answer:
// that step's time). This search gives the same answer, or raises the same
// fault at the same step, without walking the steps one by one.
#pragma once

#include <cstdint>
#include <exception>

#include "battle/battle_unit.h"
#include "frame/numbers/exceptions.h"

namespace calc::battle {

// Step n looks at time n x 0.5 s. The half-second rule keeps its running time
// in a double, and adding 0.5 to 2^52 rounds back to 2^52, so no step after
// step 2^53 can look at a new time.
inline constexpr std::int64_t kLastStep = std::int64_t{1} << 53;

// Weapons that add damage and weapons that take it away can keep the total
// swinging for ages; the searches then stop after a bounded amount of work.
class SearchGaveUp : public Exception {
public:
    SearchGaveUp();
};

// The work the searches of one click may do, counted in evaluations of one
// weapon's damage. Steadily growing damage needs under a hundred time spans per
// search (one evaluation of each firing weapon per span), however long the
// battle; the default lets swinging damage take about a quarter of a second
// before the searches give up.
class SearchBudget {
public:
    static constexpr std::int64_t kDefaultEvaluations = std::int64_t{1} << 22;

    explicit SearchBudget(std::int64_t evaluations = kDefaultEvaluations) : left_(evaluations) {}

    // Throws SearchGaveUp when nothing is left.
    void Spend(std::int64_t evaluations);
    std::int64_t Left() const { return left_; }

private:
    std::int64_t left_;
};

enum class SearchEnd {
    NotStarted,     // the target is 0 or less
    TargetReached,  // the total at `step` reaches the target
    ZeroTotal,      // the total at `step` is exactly 0
    Fault,          // evaluating `step` raises `fault`
    Unreachable,    // no step stops the search and none faults
};

struct SearchOutcome {
    SearchEnd end = SearchEnd::NotStarted;
    std::int64_t step = 0;
    std::exception_ptr fault;
};

// Where the search stops, and how. Throws SearchGaveUp when the budget runs out.
SearchOutcome SearchTimeToReach(const BattleUnit& attacker, double target, SearchBudget& budget);

// The time of the step that reaches the target, or 0 when none does (a target
// of 0 or less, a step totalling exactly 0, or a target out of reach). A fault
// of the rule is raised as the rule raises it.
double TimeToReach(const BattleUnit& attacker, double target, SearchBudget& budget);

}  // namespace calc::battle
