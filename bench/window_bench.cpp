// SPDX-License-Identifier: GPL-3.0-or-later
// The window with a 10 MB text in a field: a keystroke (the field relaid out and
// repainted) and the error box its text brings (built and laid out, not run).
// Qt's offscreen platform, so it runs without a display.
#include <benchmark/benchmark.h>

#include <climits>

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>

#include "frame/window/field_edit.h"
#include "frame/window/qtwindow.h"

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

}  // namespace
}  // namespace calc

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    calc::ApplyCalculatorLook();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
