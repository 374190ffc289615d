// SPDX-License-Identifier: GPL-3.0-or-later
// The program's name, title and file extension come from the build (cmake/Programs.cmake).
#include "output/unit1.h"
#include "frame/command_line/built_program.h"
#include "frame/command_line/run_calculator.h"

int main(int argc, char** argv) { return calc::RunCalculator(argc, argv, calc::BuiltProgram<calc::output::TForm1>()); }
