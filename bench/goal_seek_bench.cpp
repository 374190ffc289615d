// SPDX-License-Identifier: GPL-3.0-or-later
// Goal seek: presses and time of one solve per program (the questions the tests
// answer), the questions that fooled a search striding out from the start, and
// the worst cases: the most presses, and presses so slow the budget ends the solve.
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/unit1.h"
#include "color/unit1.h"
#include "crewloss/unit1.h"
#include "frame/goal_seek/goal_seek.h"
#include "hitpoint/unit1.h"
#include "output/unit1.h"
#include "scaling/unit1.h"

namespace {

using calc::GoalSeek;
using calc::SeekOutcome;
using calc::SeekRequest;
using calc::TForm;
using Texts = std::vector<std::pair<std::string, std::string>>;

template <typename Form>
void Solve(benchmark::State& state, const Texts& texts, const SeekRequest& request) {
    Form form;
    for (const auto& [field, text] : texts) {
        form.Field(field).SetText(text);
    }
    SeekOutcome outcome;
    for (auto _ : state) {
        outcome = GoalSeek(form, request);
        benchmark::DoNotOptimize(outcome);
    }
    state.counters["evaluations"] = outcome.evaluations;
    state.counters["per_press"] = benchmark::Counter(outcome.evaluations,
                                                     benchmark::Counter::kIsIterationInvariantRate |
                                                         benchmark::Counter::kInvert);
    state.counters["solved"] = outcome.solved ? 1 : 0;
    state.counters["note"] = outcome.note.empty() ? 0 : 1;
    state.SetLabel(outcome.solved ? request.input + "=" + outcome.chosen->inputText : outcome.reason.substr(0, 60));
}

const Texts kReadmeBattle = {{"unit1.weapon1.damage", "100"}, {"unit1.weapon1.reload", "10"},
                             {"unit1.weapon1.hit_chance", "1"}, {"unit1.hull", "150"},
                             {"unit1.shields", "50"},           {"unit2.hull", "200"},
                             {"unit2.shields", "100"}};

void BM_Battle(benchmark::State& state) {
    Solve<calc::battle::TForm1>(state, kReadmeBattle, {"unit2.hull", "unit2.destroyed", "60"});
}
void BM_Scaling(benchmark::State& state) {
    Solve<calc::scaling::TForm1>(state, {{"scale_sod", "2.5"}, {"unit_size", "120"}},
                                 {"new_unit_size", "new_scale_sod", "3"});
}
void BM_Output(benchmark::State& state) {
    Solve<calc::output::TForm1>(state, {{"weapon1.damage", "100"}, {"weapon1.hit_chance", "1"}},
                                {"weapon1.reload", "average.1s", "50"});
}
void BM_CrewLoss(benchmark::State& state) {
    Solve<calc::crewloss::TForm1>(state,
                                  {{"damage_threshold", "50"}, {"shield_crew_modifier", "0.5"},
                                   {"hull_crew_modifier", "1"}, {"reload", "4"}, {"hit_chance", "0.8"}},
                                  {"damage_base", "shields_up.per_shot", "25"});
}
void BM_HitPoint(benchmark::State& state) {
    Solve<calc::hitpoint::TForm1>(state, {{"hull", "1000000"}}, {"shields.percent", "shields.hit_points", "7000"});
}
void BM_Color(benchmark::State& state) {
    Solve<calc::color::TForm1>(state, {}, {"rgb255.red", "rgb1.red", "0.5"});
}
BENCHMARK(BM_Battle)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Scaling)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Output)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CrewLoss)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HitPoint)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Color)->Unit(benchmark::kMillisecond);

// A hump: the output falls as the reload grows and is 0 at and below 0; from a
// far start long strides jump over it.
const Texts kOutputWeapon = {{"weapon1.damage", "7"}, {"weapon1.hit_chance", "0.7"}, {"weapon1.reload", "1000"}};
void BM_OutputHumpFromFar(benchmark::State& state) {
    Solve<calc::output::TForm1>(state, kOutputWeapon, {"weapon1.reload", "average.1s", "50"});
}
// The value is a plateau (20 for every reload above 5), entered from above.
void BM_CrewLossPlateau(benchmark::State& state) {
    Solve<calc::crewloss::TForm1>(state,
                                  {{"damage_base", "100"}, {"damage_threshold", "50"}, {"shield_crew_modifier", "0.5"},
                                   {"hull_crew_modifier", "1"}, {"reload", "4"}, {"hit_chance", "0.8"}},
                                  {"reload", "shields_up.10s", "20"});
}
// No button named: the one that writes the rate (Button2).
void BM_HitPointRateByDefaultButton(benchmark::State& state) {
    Solve<calc::hitpoint::TForm1>(state, {{"reload.maximum", "100"}}, {"reload.total_time", "reload.rate", "4"});
}
// Two results that meet, answered on a step: Unit 2's hull that makes it fall
// when Unit 1 does, a multiple of 10 (two more presses at the multiples).
void BM_BattleResultsMeetOnAStep(benchmark::State& state) {
    Texts armed = kReadmeBattle;
    armed.insert(armed.end(), {{"unit2.weapon1.damage", "50"}, {"unit2.weapon1.reload", "5"},
                               {"unit2.weapon1.hit_chance", "1"}});
    const SeekRequest request{.input = "unit2.hull",
                              .result = "unit2.destroyed",
                              .target = {},
                              .targetResult = "unit1.destroyed",
                              .step = "10"};
    Solve<calc::battle::TForm1>(state, armed, request);
}
BENCHMARK(BM_BattleResultsMeetOnAStep)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OutputHumpFromFar)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CrewLossPlateau)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HitPointRateByDefaultButton)->Unit(benchmark::kMillisecond);

// The most presses: no crossing, so every binade of both signs is tried.
void BM_WorstPressesNoCrossing(benchmark::State& state) {
    Solve<calc::hitpoint::TForm1>(state, {{"hull", "1000000"}}, {"shields.percent", "shields.hit_points", "1E400"});
}
// A crossing across faults (a reload of 0 shows 0, tiny reloads overflow) that
// is passed over for the clean one further out.
void BM_WorstPressesAcrossFaults(benchmark::State& state) {
    Solve<calc::output::TForm1>(state, {{"weapon1.damage", "100"}, {"weapon1.hit_chance", "1"}},
                                {"weapon1.reload", "average.1s", "1E-30"});
}
// The slowest presses that still try every binade: Unit 2 is unarmed, so Unit 1's
// shields never go down, whatever Unit 2's hull.
void BM_WorstPressesBattleNoCrossing(benchmark::State& state) {
    Solve<calc::battle::TForm1>(state, kReadmeBattle, {"unit2.hull", "unit1.shields_down", "60"});
}
// The longest: every press samples the widest spread the crew loss steps
// through (ten million samples a modifier), so the budget ends the solve.
void BM_WorstTimeWidestSpread(benchmark::State& state) {
    Solve<calc::crewloss::TForm1>(state,
                                  {{"damage_base", "500000"}, {"damage_variance", "499999.8"},
                                   {"shield_crew_modifier", "1"}, {"hull_crew_modifier", "2"}, {"reload", "2"},
                                   {"hit_chance", "0.5"}},
                                  {"damage_threshold", "shields_up.per_shot", "100000"});
}
BENCHMARK(BM_WorstPressesNoCrossing)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WorstPressesAcrossFaults)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WorstPressesBattleNoCrossing)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WorstTimeWidestSpread)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
