// SPDX-License-Identifier: GPL-3.0-or-later
// Passes per second of the crew loss sampling, what a spread beyond the
// sampling bound costs, and the slowest clicks of the window's one button.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "crewloss/crew_loss.h"
#include "crewloss/sampling.h"
#include "crewloss/unit1.h"

namespace {

using calc::crewloss::SampleSpread;
using calc::crewloss::Spread;

// A spread from 0 whose stepping takes about `samples` samples, the threshold in
// the middle so that half of them compute a loss.
void BM_SampleSpread(benchmark::State& state) {
    const double samples = static_cast<double>(state.range(0));
    const Spread spread{0, (samples - 0.5) * 0.1};
    double taken = 0;
    for (auto _ : state) {
        const auto sampled = SampleSpread(spread, spread.high / 2, 1.5);
        benchmark::DoNotOptimize(sampled);
        taken = sampled ? sampled->count : 0;
    }
    state.counters["samples"] = taken;
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(taken));
}
BENCHMARK(BM_SampleSpread)->Arg(1'000)->Arg(100'000)->Arg(10'000'000)->Unit(benchmark::kMicrosecond);

// Spreads beyond the bound: far too wide, and stuck where 0.1 no longer moves a sample.
void BM_BeyondBound(benchmark::State& state) {
    const double damageBase = state.range(0) == 0 ? 0 : std::ldexp(1.0, 50);
    const double damageVariance = state.range(0) == 0 ? 1e8 : 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(calc::crewloss::CrewLossPerShot(damageBase, damageVariance, 3, 1.5));
    }
}
BENCHMARK(BM_BeyondBound)->ArgName("stuck")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Whole clicks, the seven inputs typed as a user would. Each must end well under
// a second: the click runs on the window's thread.
struct ClickCase {
    const char* name;
    std::array<const char*, 7> inputs;  // damage_base ... hit_chance
};

const ClickCase kClicks[] = {
    // Ten million samples per modifier, every one costing crew, both sums finite.
    {"widest_stepped", {"500000", "499999.8", "0", "1", "2", "2", "0.5"}},
    // The sum overflows early while two million more samples are still to be stepped.
    {"sum_overflows", {"1.5e6", "1e6", "0", "1e302", "1e302", "4", "0.8"}},
    // Overflows within the bound, so the stepped figure's overflow is shown.
    {"sum_overflows_within_bound", {"500000", "499999.8", "0", "1e303", "1e303", "4", "0.8"}},
    // Every loss a subnormal double, which some x87 units handle slowly.
    {"subnormal_losses", {"500000", "499999.8", "0", "1e-318", "1e-318", "2", "0.5"}},
};

void BM_Click(benchmark::State& state) {
    const ClickCase& click = kClicks[state.range(0)];
    state.SetLabel(click.name);
    calc::crewloss::TForm1 form;
    for (std::size_t i = 0; i < click.inputs.size(); ++i) {
        form.Edit("Edit" + std::to_string(i + 1)).SetText(click.inputs[i]);
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(form.Click("Button1"));
    }
}
BENCHMARK(BM_Click)->DenseRange(0, std::size(kClicks) - 1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
