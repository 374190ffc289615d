// SPDX-License-Identifier: GPL-3.0-or-later
// The program's name and title come from the build (cmake/Programs.cmake).
#include <memory>

#include "frame/command_line/run_calculator.h"
#include "crewloss/unit1.h"

int main(int argc, char** argv) {
    return calc::RunCalculator(argc, argv, {CALC_EXECUTABLE, [] { return std::make_unique<calc::crewloss::TForm1>(); }, CALC_TITLE, CALC_HAS_CHART});
}
