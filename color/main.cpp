// SPDX-License-Identifier: GPL-3.0-or-later
#include <memory>

#include "program.h"
#include "unit1.h"

int main(int argc, char** argv) {
    // The form is passed as a factory, so none exists until the callback runs.
    return calc::RunCalculator(argc, argv, {"colorcalc", [] { return std::make_unique<calc::color::TForm1>(); }, "Color Calculator", CALC_PROGRAM_SUMMARY});
}
