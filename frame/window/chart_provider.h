// SPDX-License-Identifier: GPL-3.0-or-later
// A program's chart: the window beside the calculator (View > Chart) and the
// offscreen render behind --chart. Only battlecalc, outputcalc and crewlosscalc have one.
#pragma once

#include <memory>
#include <string>

class QWidget;

namespace calc {

class CalculatorMainWindow;
class TForm;

class ChartProvider {
public:
    virtual ~ChartProvider() = default;
    // Opens (or raises) the chart window beside the calculator; it redraws after
    // every calculation the window signals.
    virtual void Show(CalculatorMainWindow& window) const = 0;
    // Renders the chart of the form's current texts to FILE.png or FILE.svg,
    // drawn in memory and written atomically; returns an error text naming the
    // file, empty on success. Needs a QApplication.
    virtual std::string Render(const TForm& form, const std::string& path) const = 0;
};

// The chart of the program being built: each program with a chart links its
// own, the others link one that returns null.
std::shared_ptr<const ChartProvider> ProgramChart();

}  // namespace calc
