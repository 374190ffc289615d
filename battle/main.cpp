// SPDX-License-Identifier: GPL-3.0-or-later
#include <memory>

#include "battle_chart.h"
#include "program.h"
#include "unit1.h"

// Starts the calculator with a factory for the battle form and its chart, and returns
// RunCalculator's result as exit code.
int main(int argc, char** argv) {
    return calc::RunCalculator(
        argc, argv, {{"battlecalc", [] { return std::make_unique<calc::battle::TForm1>(); }, "Battle Calculator", CALC_PROGRAM_SUMMARY},
                    calc::battle::BattleChart()});
}
