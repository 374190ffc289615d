// SPDX-License-Identifier: GPL-3.0-or-later
// The fast battle search beside the literal half-second rule, for battles that
// end near 10^3, 10^6 and 10^9 seconds, and the worst case: a search that gives up.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "battle/testkit/stepwise_reference.h"
#include "battle/time_search.h"
#include "battle/unit_damage.h"

namespace {

using calc::battle::BattleUnit;
using calc::battle::BattleWeapon;

// Twelve ordinary weapons: every damage per shot positive.
BattleUnit OrdinaryUnit() {
    BattleUnit unit;
    for (std::size_t k = 0; k < unit.weapons.size(); ++k) {
        const double n = static_cast<double>(k + 1);
        unit.weapons[k] = BattleWeapon{10 * n, 0.7 * n, 0.5 + 0.04 * n};
    }
    return unit;
}

// Strong weapons beside ones that heal the target: the total swings but grows.
BattleUnit MixedUnit() {
    BattleUnit unit = OrdinaryUnit();
    for (std::size_t k = 6; k < unit.weapons.size(); ++k) {
        unit.weapons[k].damage = -unit.weapons[k].damage / 4;
    }
    return unit;
}

// The total just before `seconds`: the battle ends at or close to that time.
double TargetNear(const BattleUnit& unit, double seconds) { return calc::battle::UnitDamageInTime(unit, seconds); }

void Fast(benchmark::State& state, const BattleUnit& unit, double seconds) {
    const double target = TargetNear(unit, seconds);
    calc::battle::SearchBudget budget;
    for (auto _ : state) {
        budget = calc::battle::SearchBudget();
        benchmark::DoNotOptimize(calc::battle::TimeToReach(unit, target, budget));
    }
    budget = calc::battle::SearchBudget();
    state.counters["answer_s"] = calc::battle::TimeToReach(unit, target, budget);
    state.counters["evaluations"] =
        static_cast<double>(calc::battle::SearchBudget::kDefaultEvaluations - budget.Left());
    
}

void Stepwise(benchmark::State& state, const BattleUnit& unit, double seconds) {
    const double target = TargetNear(unit, seconds);
    for (auto _ : state) {
        benchmark::DoNotOptimize(calc::testkit::StepwiseTimeToReach(unit, target).time);
    }
}

void BM_Fast(benchmark::State& state) { Fast(state, OrdinaryUnit(), static_cast<double>(state.range(0))); }
void BM_Stepwise(benchmark::State& state) { Stepwise(state, OrdinaryUnit(), static_cast<double>(state.range(0))); }
void BM_FastMixed(benchmark::State& state) { Fast(state, MixedUnit(), static_cast<double>(state.range(0))); }
void BM_StepwiseMixed(benchmark::State& state) { Stepwise(state, MixedUnit(), static_cast<double>(state.range(0))); }

// Two weapons that cancel out on average: nothing can be decided, so the search
// runs to its limit. This bounds the time of any one search.
void BM_GiveUp(benchmark::State& state) {
    BattleUnit unit;
    unit.weapons[0] = BattleWeapon{10, 1, 1};
    unit.weapons[1] = BattleWeapon{-20, 2, 1};
    unit.weapons[2] = BattleWeapon{1, 1e30, 1};
    for (auto _ : state) {
        try {
            calc::battle::SearchBudget budget;
            benchmark::DoNotOptimize(calc::battle::TimeToReach(unit, 100, budget));
        } catch (const calc::battle::SearchGaveUp&) {
        }
    }
}

BENCHMARK(BM_Fast)->Arg(1000)->Arg(1000000)->Arg(1000000000);
BENCHMARK(BM_Stepwise)->Arg(1000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FastMixed)->Arg(1000)->Arg(1000000)->Arg(1000000000);
BENCHMARK(BM_StepwiseMixed)->Arg(1000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GiveUp)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
