// SPDX-License-Identifier: GPL-3.0-or-later
// The window with a 10 MB text in a field: a keystroke (the field relaid out and
// repainted), the same in the main window, and the error box its text brings
// (built and laid out, not run); and the time View > Chart takes to open
// battlecalc's chart window.
// Qt's offscreen platform, so it runs without a display.
#include <benchmark/benchmark.h>

#include <chrono>
#include <climits>
#include <memory>
#include <string>
#include <utility>

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>

#include <memory>

#include "frame/window/field_edit.h"
#include "frame/window/qtwindow.h"
#include "frame/window/main_window.h"
#include "frame/window/tests/window_test_form.h"
#include "battle/chart/battle_chart.h"
#include "frame/window/chart_window.h"
#include "battle/tests/readme_battle.h"
#include "battle/unit1.h"

namespace calc {
namespace {

const QString& TenMegabytes() {
    static const QString text(10'000'000, QChar('1'));
    return text;
}

void BM_KeystrokeIn10MBField(benchmark::State& state) {
    FieldEdit field(TenMegabytes());
    field.resize(65, 21);
    field.show();
    field.setFocus();
    field.setCursorPosition(static_cast<int>(field.text().size()));
    for (auto _ : state) {
        QTest::keyClick(&field, Qt::Key_7);
        QTest::keyClick(&field, Qt::Key_Backspace);
        field.repaint();  // the caret blink's paint, done at once
    }
    state.counters["full_length"] = static_cast<double>(field.FullLength());
}
BENCHMARK(BM_KeystrokeIn10MBField)->Unit(benchmark::kMillisecond);

// For comparison: what a plain line edit does with a tenth of that text.
void BM_KeystrokeIn1MBPlainLineEdit(benchmark::State& state) {
    QLineEdit field(TenMegabytes().left(1'000'000));
    field.setMaxLength(INT_MAX);
    field.resize(65, 21);
    field.show();
    field.setFocus();
    field.end(false);
    for (auto _ : state) {
        QTest::keyClick(&field, Qt::Key_7);
        QTest::keyClick(&field, Qt::Key_Backspace);
        field.repaint();
    }
}
BENCHMARK(BM_KeystrokeIn1MBPlainLineEdit)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_ErrorBoxFor10MBField(benchmark::State& state) {
    const QString message = "'" + TenMegabytes() + "' ist kein gültiger Gleitkommawert.";
    int width = 0;
    for (auto _ : state) {
        QMessageBox box(QMessageBox::Critical, "Color Calculator", ErrorBoxDisplayText(message), QMessageBox::Ok);
        box.setTextFormat(Qt::PlainText);
        box.show();  // laid out and shown as exec() would
        width = box.width();
        box.hide();
    }
    state.counters["box_width_px"] = width;
}
BENCHMARK(BM_ErrorBoxFor10MBField)->Unit(benchmark::kMillisecond);

// Typing in the main window, where every keystroke also reaches the form and
// becomes or joins an undo step: in the 10 MB field and in a short one beside it.
void MainWindowKeystrokes(benchmark::State& state, const char* typedIn) {
    testkit::TestForm form;
    form.Field("hull").SetText(std::string(10'000'000, '1'));
    const Program program = testkit::TestProgram();
    CalculatorMainWindow window(program, form, [](QWidget*, const QString&, const QString&) {});
    window.show();
    FieldEdit* field = window.Calculator().Field(typedIn);
    field->setFocus();
    field->end(false);
    for (auto _ : state) {
        QTest::keyClick(field, Qt::Key_7);
        QTest::keyClick(field, Qt::Key_Backspace);
        field->repaint();
    }
    state.counters["undo_steps"] = static_cast<double>(window.History().Count());
}

void BM_MainWindowKeystrokeIn10MBField(benchmark::State& state) { MainWindowKeystrokes(state, "Edit5"); }
BENCHMARK(BM_MainWindowKeystrokeIn10MBField)->Unit(benchmark::kMillisecond);

void BM_MainWindowKeystrokeBesideA10MBField(benchmark::State& state) { MainWindowKeystrokes(state, "Edit1"); }
BENCHMARK(BM_MainWindowKeystrokeBesideA10MBField)->Unit(benchmark::kMillisecond);

// From Ctrl+G to the chart window shown and painted, a new window each time (the
// first open of a session is the one a user waits for; font and paint start-up
// is counted in the first iteration only, hence the manual timing of each).
void BM_ChartWindowOpens(benchmark::State& state) {
    // Filled member by member: GCC 12 at -O3 mistakes the aggregate's std::function
    // for uninitialised (-Wmaybe-uninitialized).
    Program program;
    program.executable = "battlecalc";
    program.createForm = [] { return std::make_unique<battle::TForm1>(); };
    program.applicationTitle = "Battle Calculator";
    program.chart = battle::BattleChart();
    battle::TForm1 form;
    for (const auto& [key, text] : testkit::kReadmeBattleInputs) {
        form.Field(std::string(key)).SetText(std::string(text));
    }
    if (state.range(0) == 1) {  // a battle of months: curves of 4000 points each
        for (const auto& [key, text] : {std::pair{"unit1.hull", "1e8"}, std::pair{"unit1.shields", "5e7"},
                                        std::pair{"unit2.hull", "1e8"}, std::pair{"unit2.shields", "1e7"}}) {
            form.Field(key).SetText(text);
        }
    }
    CalculatorMainWindow window(program, form, [](QWidget*, const QString&, const QString&) {});
    window.show();
    double first = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        program.chart->Show(window);
        auto* chart = window.findChild<ChartWindow*>();
        if (!QTest::qWaitForWindowExposed(chart)) {
            state.SkipWithError("the chart window was never shown");
            break;
        }
        chart->repaint();
        QApplication::processEvents();
        const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(took.count() / 1000);
        if (first == 0) {
            first = took.count();
        }
        delete chart;
    }
    state.counters["first_open_ms"] = first;
}
// Argument 0: the README's 20-second battle; 1: a battle of months.
BENCHMARK(BM_ChartWindowOpens)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
}  // namespace calc

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");  // QT_QPA_PLATFORM=xcb under Xvfb measures a real display
    }
    QApplication app(argc, argv);
    calc::ApplyCalculatorLook();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
