// SPDX-License-Identifier: GPL-3.0-or-later
// The program a calculator's main.cpp starts, as cmake/Programs.cmake describes
// it. The build defines CALC_EXECUTABLE, CALC_TITLE, CALC_INPUT_SET_EXTENSION,
// CALC_HAS_CHART and CALC_PROGRAM_SUMMARY for main.cpp alone, so only main.cpp includes this:
//   int main(int argc, char** argv) { return calc::RunCalculator(argc, argv, calc::BuiltProgram<TForm1>()); }
#pragma once

#include <memory>

#include "frame/form/program_info.h"

namespace calc {

template <typename Form>
ProgramInfo BuiltProgram() {
    return {.executable = CALC_EXECUTABLE,
            .createForm = [] { return std::make_unique<Form>(); },
            .applicationTitle = CALC_TITLE,
            .hasChart = CALC_HAS_CHART,
            .inputSetExtension = CALC_INPUT_SET_EXTENSION,
            .summary = CALC_PROGRAM_SUMMARY};
}

}  // namespace calc
