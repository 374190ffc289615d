// SPDX-License-Identifier: GPL-3.0-or-later
#include <memory>

#include "program.h"
#include "unit1.h"

// Hands RunCalculator the program's name and a factory that makes a new TForm1 per call.
int main(int argc, char** argv) {
    return calc::RunCalculator(argc, argv, calc::Program{"hitpointcalc", [] {
        return std::make_unique<calc::hitpoint::TForm1>();
    }, {}, CALC_PROGRAM_SUMMARY});
}
