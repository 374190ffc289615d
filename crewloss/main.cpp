// SPDX-License-Identifier: GPL-3.0-or-later
#include <memory>

#include "crewloss_chart.h"
#include "program.h"
#include "unit1.h"

// Hands RunCalculator the program's name and texts, a factory that makes the form when called, and
// the chart provider.
int main(int argc, char** argv) {
    return calc::RunCalculator(
        argc, argv,
        {{"crewlosscalc", [] { return std::make_unique<calc::crewloss::TForm1>(); }, "Crew Loss Calculator", CALC_PROGRAM_SUMMARY},
         calc::crewloss::CrewLossChart()});
}
