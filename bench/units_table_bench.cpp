// SPDX-License-Identifier: GPL-3.0-or-later
// battlecalc's units table of 200 units: one cell edited recomputes the unit's
// row and its matrix row and column (398 battles, each with both times to kill),
// on all cores and on one; and the whole table's opening for comparison. Goal:
// an edit within 16 ms.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "bench/varied_roster.h"
#include "frame/table/units_table.h"

namespace {

constexpr int kUnits = 200;

std::string RosterFile() {
    const std::filesystem::path path = std::filesystem::temp_directory_path() / "units_table_bench_units.csv";
    std::ofstream(path) << calc::bench::VariedRoster(kUnits);
    return path.string();
}

void EditOneCell(benchmark::State& state, unsigned threads) {
    const std::string path = RosterFile();
    calc::UnitsTable table(calc::bench::kBattle, ".", threads);
    table.Open(path);
    std::filesystem::remove(path);
    const std::size_t hull = 1 + table.Columns().inputKeys.size() - 2;  // after the name column
    bool flip = false;
    for (auto _ : state) {
        flip = !flip;
        table.SetCell(kUnits / 2, hull, flip ? "1234.5" : "2345.5");
        benchmark::DoNotOptimize(table.Matrix()->Cell(0, kUnits / 2));
    }
    state.counters["battles"] = 2.0 * (kUnits - 1);
}

void BM_EditAllCores(benchmark::State& state) { EditOneCell(state, 0); }
void BM_EditOneThread(benchmark::State& state) { EditOneCell(state, 1); }

void BM_OpenAllCores(benchmark::State& state) {
    const std::string path = RosterFile();
    calc::UnitsTable table(calc::bench::kBattle);
    for (auto _ : state) {
        table.Open(path);
    }
    std::filesystem::remove(path);
}

}  // namespace

BENCHMARK(BM_EditAllCores)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
BENCHMARK(BM_EditOneThread)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
BENCHMARK(BM_OpenAllCores)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

BENCHMARK_MAIN();
