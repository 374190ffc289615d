// SPDX-License-Identifier: GPL-3.0-or-later
// The Windows chart window's open time, run under Wine or on Windows: from
// View > Chart to the window shown and its plot painted, a new window each time,
// for the README's battle and a battle of months (and the parts apart: model,
// layout, painting); and --chart FILE.png's drawing and encoding. Google
// Benchmark has no MinGW build here, so this program times the runs itself and
// prints the first, the median and the slowest in milliseconds, and the median
// processor time of the program.
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/chart/battle_chart_definition.h"
#include "battle/tests/readme_battle.h"
#include "battle/unit1.h"
#include "frame/chart_model/chart_svg.h"
#include "frame/win32/calculator_window.h"
#include "frame/win32/chart_window.h"
#include "frame/win32/picture_painter_gdiplus.h"

namespace {

using Clock = std::chrono::steady_clock;

// Milliseconds of processor time the program has used: on a busy machine the
// wall time of a run also counts other programs' turns.
double ProcessorMilliseconds() {
    FILETIME created, ended, kernel, user;
    GetProcessTimes(GetCurrentProcess(), &created, &ended, &kernel, &user);
    const auto ticks = [](FILETIME time) { return (static_cast<unsigned long long>(time.dwHighDateTime) << 32) | time.dwLowDateTime; };
    return static_cast<double>(ticks(kernel) + ticks(user)) / 1e4;
}

struct Times {
    std::vector<double> wall, processor;
};

void Report(const char* name, Times times) {
    const double first = times.wall.front();
    std::sort(times.wall.begin(), times.wall.end());
    std::sort(times.processor.begin(), times.processor.end());
    std::printf("%s\n  wall: first %6.1f ms, median %6.1f ms, slowest %6.1f ms; processor: median %6.1f ms (%zu runs)\n",
                name, first, times.wall[times.wall.size() / 2], times.wall.back(),
                times.processor[times.processor.size() / 2], times.wall.size());
}

Times Time(int runs, const std::function<void()>& run) {
    Times times;
    for (int i = 0; i < runs; ++i) {
        const auto start = Clock::now();
        const double processor = ProcessorMilliseconds();
        run();
        times.processor.push_back(ProcessorMilliseconds() - processor);
        times.wall.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    return times;
}

void RunMessages() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

}  // namespace

int main() {
    SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
    const calc::ChartDefinition definition = calc::battle::BattleChartDefinition();
    const std::pair<const char*, std::vector<std::pair<const char*, const char*>>> battles[] = {
        {"README battle (20 s)", {}},
        {"battle of months (4000-point curves)",
         {{"unit1.hull", "1e8"}, {"unit1.shields", "5e7"}, {"unit2.hull", "1e8"}, {"unit2.shields", "1e7"}}},
    };
    for (const auto& [name, changes] : battles) {
        calc::battle::TForm1 form;
        for (const auto& [key, text] : calc::testkit::kReadmeBattleInputs) {
            form.Field(std::string(key)).SetText(std::string(text));
        }
        for (const auto& [key, text] : changes) {
            form.Field(key).SetText(text);
        }
        calc::CalculatorWindow calculator(form);
        calculator.Show(SW_SHOWNOACTIVATE);
        RunMessages();
        // Until the chart is on the screen, painted; what it does after (its
        // tooltips made, its window closed) is not waited for.
        std::vector<std::unique_ptr<calc::ChartWindow>> opened;
        Report((std::string("chart window opens: ") + name).c_str(), Time(20, [&] {
                   opened.push_back(std::make_unique<calc::ChartWindow>(calculator.Handle(), definition, form, "battlecalc",
                                                                        [] { return std::string(); }));
                   opened.back()->Show();
                   UpdateWindow(opened.back()->Canvas());
               }));
        RunMessages();
        opened.clear();
        const calc::ChartModel model = calc::BuildChartModel(definition, form, {});
        const calc::ChartPainter painter(calc::ViewChartFont(96));
        Report((std::string("  its model: ") + name).c_str(),
               Time(10, [&] { calc::BuildChartModel(definition, form, {}); }));
        const calc::PictureStyle style = painter.Style(false);
        Report((std::string("  its layout, texts measured by GDI+: ") + name).c_str(), Time(10, [&] {
                   calc::DrawChartPicture(model, false, 820, 520, style);
               }));
        const calc::ChartPicture picture = calc::DrawChartPicture(model, false, 820, 520, style);
        Report((std::string("  its painting with GDI+: ") + name).c_str(), Time(10, [&] {
                   HDC screen = GetDC(nullptr);
                   HDC dc = CreateCompatibleDC(screen);
                   HBITMAP bitmap = CreateCompatibleBitmap(screen, 820, 520);
                   HGDIOBJ old = SelectObject(dc, bitmap);
                   painter.Paint(dc, picture);
                   SelectObject(dc, old);
                   DeleteObject(bitmap);
                   DeleteDC(dc);
                   ReleaseDC(nullptr, screen);
               }));
        Report((std::string("--chart FILE.png drawn and encoded: ") + name).c_str(), Time(10, [&] {
                   const calc::ChartPainter filePainter(calc::ViewChartFont(96));
                   const calc::ChartPicture file =
                       calc::DrawChartPicture(calc::BuildChartModel(definition, form, {}), false, calc::kChartFileWidth,
                                              calc::kChartFileHeight, filePainter.Style(false));
                   if (filePainter.Png(file).empty()) {
                       std::puts("the PNG could not be drawn");
                   }
               }));
    }
    return 0;
}
