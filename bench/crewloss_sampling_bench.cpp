// Passes per second of the crew loss sampling, and what a spread beyond the
// sampling bound costs.
#include <benchmark/benchmark.h>

#include <cmath>

#include "crew_loss.h"
#include "sampling.h"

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

}  // namespace

BENCHMARK_MAIN();
