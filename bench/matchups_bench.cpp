// SPDX-License-Identifier: GPL-3.0-or-later
// Every matchup of a 200-unit roster (39,800 battles, each with both times to
// kill), on all cores and on one; the CPU time is the whole process's, threads
// included. Goal: at most 1 s wall on 2 cores and at most 2 s of CPU.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "bench/varied_roster.h"
#include "frame/batch/matchup_run.h"

namespace {

void Matchups(benchmark::State& state, unsigned threads) {
    const std::filesystem::path path = std::filesystem::temp_directory_path() / "matchups_bench_units.csv";
    std::ofstream(path) << calc::bench::VariedRoster(static_cast<int>(state.range(0)));
    calc::BatchRequest request;
    request.input = path.string();
    calc::BatchSummary summary;
    for (auto _ : state) {
        std::ostringstream out;
        summary = calc::RunMatchups(calc::bench::kBattle, request, out, {}, threads);
        benchmark::DoNotOptimize(out);
    }
    state.counters["battles"] = static_cast<double>(summary.rows);
    state.counters["failed"] = static_cast<double>(summary.failed);
    std::filesystem::remove(path);
}

void BM_MatchupsAllCores(benchmark::State& state) { Matchups(state, 0); }
void BM_MatchupsOneThread(benchmark::State& state) { Matchups(state, 1); }

}  // namespace

BENCHMARK(BM_MatchupsAllCores)->Arg(200)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
BENCHMARK(BM_MatchupsOneThread)->Arg(200)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

BENCHMARK_MAIN();
