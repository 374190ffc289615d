// SPDX-License-Identifier: GPL-3.0-or-later
// Every matchup of a 200-unit roster (39,800 battles, each with both times to
// kill), on all cores and on one; the CPU time is the whole process's, threads
// included. Goal: at most 1 s wall on 2 cores and at most 2 s of CPU.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "battle/unit1.h"
#include "frame/batch/matchup_run.h"

namespace {

const calc::ProgramInfo kBattle{.executable = "battlecalc",
                                .createForm = [] { return std::make_unique<calc::battle::TForm1>(); },
                                .applicationTitle = "Battle Calculator"};

// A fixed roster of varied units: four weapons each, hulls of hundreds to
// thousands and shields on two units of three, so battles last seconds to minutes.
std::string Roster(int units) {
    std::uint32_t state = 12345;
    const auto next = [&state](std::uint32_t range) {
        state = state * 1103515245U + 12345U;
        return (state >> 8) % range;
    };
    std::ostringstream roster;
    roster << "name";
    for (int k = 1; k <= 4; ++k) {
        roster << ",weapon" << k << ".damage,weapon" << k << ".reload,weapon" << k << ".hit_chance";
    }
    roster << ",hull,shields\n";
    for (int u = 0; u < units; ++u) {
        roster << "unit" << u;
        for (int k = 0; k < 4; ++k) {
            roster << ',' << 5 + next(196) << ',' << 1 + next(20) << ".5,0." << 50 + next(50);
        }
        roster << ',' << 200 + next(4800) << ',' << (u % 3 == 0 ? 0 : next(3000)) << '\n';
    }
    return roster.str();
}

void Matchups(benchmark::State& state, unsigned threads) {
    const std::filesystem::path path = std::filesystem::temp_directory_path() / "matchups_bench_units.csv";
    std::ofstream(path) << Roster(static_cast<int>(state.range(0)));
    calc::BatchRequest request;
    request.input = path.string();
    calc::BatchSummary summary;
    for (auto _ : state) {
        std::ostringstream out;
        summary = calc::RunMatchups(kBattle, request, out, {}, threads);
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
