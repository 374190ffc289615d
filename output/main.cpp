// SPDX-License-Identifier: GPL-3.0-or-later
#include <memory>

#include "output_chart.h"
#include "program.h"
#include "unit1.h"

// Hands the runner the program's name, a factory for its form and the chart provider, then returns
// its result.
int main(int argc, char** argv) {
    return calc::RunCalculator(
        argc, argv,
        calc::Program{{"outputcalc", [] { return std::make_unique<calc::output::TForm1>(); }, {}, CALC_PROGRAM_SUMMARY},
                      calc::output::OutputChart()});
}
