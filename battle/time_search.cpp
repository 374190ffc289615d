// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle/time_search.h"

#include <algorithm>
#include <optional>

#include "battle/unit_damage.h"

namespace calc::battle {
namespace {

double StepTime(std::int64_t step) { return static_cast<double>(step) * BattleTimeStep; }

std::exception_ptr FaultAt(const BattleUnit& attacker, std::int64_t step) {
    try {
        UnitDamageInTime(attacker, StepTime(step));
    } catch (const EMathError&) {
        return std::current_exception();
    }
    return nullptr;
}

struct Fault {
    std::int64_t step;
    std::exception_ptr error;
};

// Every fault of a step only grows with time: the values' conversions and the
// products damage x hit chance fault at every step, a shot count past int64 or a
// damage past single range stays so for every later, longer span. So the
// faulting steps are all steps from some first one on; bisect for it.
std::optional<Fault> FirstFault(const BattleUnit& attacker) {
    if (std::exception_ptr error = FaultAt(attacker, 1)) {
        return Fault{1, error};
    }
    std::exception_ptr error = FaultAt(attacker, kLastStep);
    if (!error) {
        return std::nullopt;
    }
    std::int64_t clean = 1;
    std::int64_t faulty = kLastStep;
    while (faulty - clean > 1) {
        const std::int64_t middle = clean + (faulty - clean) / 2;
        if (std::exception_ptr middleError = FaultAt(attacker, middle)) {
            faulty = middle;
            error = middleError;
        } else {
            clean = middle;
        }
    }
    return Fault{faulty, error};
}

struct DamageRange {
    double low;
    double high;
};

// Bounds of the total at every step between two steps whose weapon damages are
// known. A weapon's damage moves one way only as time grows (its shot count
// never falls; the sign of its damage per shot decides the way), and the rounded
// sum never falls when one of its terms rises. So summing each weapon's smaller
// end value, and separately its larger one, with the rule's own roundings bounds
// every total in between.
DamageRange RangeBetween(const WeaponDamages& earlier, const WeaponDamages& later) {
    WeaponDamages low;
    WeaponDamages high;
    for (std::size_t k = 0; k < low.size(); ++k) {
        low[k] = std::min(earlier[k], later[k]);
        high[k] = std::max(earlier[k], later[k]);
    }
    return {SumDamages(low), SumDamages(high)};
}

// Walks steps 1..lastStep in spans, skipping every span in which no total can be
// 0 or reach the target, and deciding single steps by their exact total. A span
// that might stop the search is halved; a skipped span doubles the next one
// unless it was itself just halved. So a total that grows steadily is found in
// about a hundred spans, however late.
SearchOutcome Sweep(const FiringWeapons& firing, double target, std::int64_t lastStep, SearchBudget& budget) {
    SearchOutcome outcome;
    // The damages just before the next step to look at. Time 0 bounds step 1
    // from below just as well: its shot counts are no larger.
    WeaponDamages before = WeaponDamagesInTime(firing, 0);
    std::int64_t step = 1;
    std::int64_t length = 1;
    bool widen = true;
    while (step <= lastStep) {
        budget.Spend(std::max<std::int64_t>(1, static_cast<std::int64_t>(firing.count)));
        const std::int64_t last = length > lastStep - step ? lastStep : step + length - 1;
        const WeaponDamages atLast = WeaponDamagesInTime(firing, StepTime(last));
        bool skip = false;
        if (last == step) {
            const double total = SumDamages(atLast);
            if (total == 0 || total >= target) {  // the zero test comes first
                outcome.end = total == 0 ? SearchEnd::ZeroTotal : SearchEnd::TargetReached;
                outcome.step = step;
                return outcome;
            }
            skip = true;
        } else {
            const DamageRange range = RangeBetween(before, atLast);
            const bool mayBeZero = range.low <= 0 && 0 <= range.high;
            skip = !mayBeZero && range.high < target;
        }
        if (skip) {
            before = atLast;
            step = last + 1;
            if (widen) {
                length = std::min(length * 2, kLastStep);
            }
            widen = true;
        } else {
            length = (last - step + 1) / 2;
            widen = false;
        }
    }
    outcome.end = SearchEnd::Unreachable;
    return outcome;
}

}  // namespace

SearchGaveUp::SearchGaveUp()
    : Exception("The battle search gave up: the damage of these weapons rises and falls without settling, "
                "so no time can be given") {}

void SearchBudget::Spend(std::int64_t evaluations) {
    if (left_ <= 0) {
        throw SearchGaveUp();
    }
    left_ -= evaluations;
}

SearchOutcome SearchTimeToReach(const BattleUnit& attacker, double target, SearchBudget& budget) {
    SearchOutcome outcome;
    if (!(0 < target)) {
        return outcome;  // NotStarted: no weapon is looked at
    }
    const std::optional<Fault> fault = FirstFault(attacker);
    const std::int64_t lastClean = fault ? fault->step - 1 : kLastStep;
    if (lastClean >= 1) {
        // Step 1 does not fault, so every value converts to single.
        outcome = Sweep(FiringWeaponsOf(attacker), target, lastClean, budget);
        if (outcome.end != SearchEnd::Unreachable) {
            return outcome;
        }
    }
    if (fault) {
        outcome.end = SearchEnd::Fault;
        outcome.step = fault->step;
        outcome.fault = fault->error;
    }
    return outcome;
}

double TimeToReach(const BattleUnit& attacker, double target, SearchBudget& budget) {
    const SearchOutcome outcome = SearchTimeToReach(attacker, target, budget);
    switch (outcome.end) {
        case SearchEnd::TargetReached:
            return StepTime(outcome.step);
        case SearchEnd::Fault:
            std::rethrow_exception(outcome.fault);
        case SearchEnd::NotStarted:
        case SearchEnd::ZeroTotal:
        case SearchEnd::Unreachable:
            break;
    }
    return 0;
}

}  // namespace calc::battle
