// SPDX-License-Identifier: GPL-3.0-or-later
// The charts' costs: the series of a battle that lasts about 10^9 s at the
// chart's default range, its picture and SVG, and a whole chart rendered
// offscreen to PNG.
#include <benchmark/benchmark.h>

#include <QApplication>

#include <cstdio>
#include <string>

#include "battle/chart/battle_chart.h"
#include "frame/chart_model/chart_picture.h"
#include "frame/chart_model/chart_svg.h"
#include "battle/timeline_series.h"
#include "battle/unit1.h"

namespace {

using calc::battle::TForm1;

// Unit 2 falls after about 7.2e8 s; Unit 1 would last longer still.
void LongBattle(TForm1& form) {
    const std::pair<const char*, const char*> texts[] = {
        {"unit1.weapon1.damage", "1"},   {"unit1.weapon1.reload", "1"},   {"unit1.weapon1.hit_chance", "1"},
        {"unit1.weapon2.damage", "-0.5"}, {"unit1.weapon2.reload", "3"},  {"unit1.weapon2.hit_chance", "1"},
        {"unit1.hull", "1e12"},           {"unit1.shields", "1e9"},       {"unit2.weapon1.damage", "0.5"},
        {"unit2.weapon1.reload", "1"},    {"unit2.weapon1.hit_chance", "1"}, {"unit2.hull", "5e8"},
        {"unit2.shields", "1e8"},
    };
    for (const auto& [key, text] : texts) {
        form.Field(key).SetText(text);
    }
}

void BM_LongBattleSeries(benchmark::State& state) {
    TForm1 form;
    LongBattle(form);
    const calc::battle::BattleTimeline timeline = calc::battle::BuildBattleTimeline(calc::battle::ReadBattleInputs(form));
    for (auto _ : state) {
        for (int attacker = 1; attacker <= 2; ++attacker) {
            benchmark::DoNotOptimize(
                calc::battle::SampleDamageCurve(calc::battle::Attacker(timeline.inputs, attacker), timeline.defaultRange));
        }
    }
    state.counters["range_s"] = timeline.defaultRange.to;
}
BENCHMARK(BM_LongBattleSeries)->Unit(benchmark::kMillisecond);

// What a redraw costs before anything is drawn: reading, the searches and the series.
void BM_LongBattleChartModel(benchmark::State& state) {
    TForm1 form;
    LongBattle(form);
    const calc::ChartDefinition definition = calc::battle::BattleChartDefinition();
    for (auto _ : state) {
        benchmark::DoNotOptimize(calc::BuildChartModel(definition, form, {}));
    }
}
BENCHMARK(BM_LongBattleChartModel)->Unit(benchmark::kMillisecond);

// The core's share of every redraw and of --chart FILE.svg: the picture laid out
// for a window's size (curves thinned to its columns, labels placed) and written as SVG.
void BM_LongBattlePictureAndSvg(benchmark::State& state) {
    TForm1 form;
    LongBattle(form);
    const calc::ChartModel model = calc::BuildChartModel(calc::battle::BattleChartDefinition(), form, {});
    std::size_t bytes = 0;
    for (auto _ : state) {
        const calc::ChartPicture picture = calc::DrawChartPicture(model, false, 820, 520, calc::PictureStyle{});
        bytes = calc::ChartSvg(picture, model.title).size();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["svg_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_LongBattlePictureAndSvg)->Unit(benchmark::kMillisecond);

void BM_RenderLongBattlePng(benchmark::State& state) {
    TForm1 form;
    LongBattle(form);
    const calc::ChartDefinition definition = calc::battle::BattleChartDefinition();
    const std::string path = "/tmp/chart_bench.png";
    for (auto _ : state) {
        const std::string error = calc::RenderChartFile(definition, form, path);
        if (!error.empty()) {
            state.SkipWithError(error.c_str());
            break;
        }
    }
    std::remove(path.c_str());
}
BENCHMARK(BM_RenderLongBattlePng)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
