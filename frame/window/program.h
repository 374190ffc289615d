// SPDX-License-Identifier: GPL-3.0-or-later
// The entry point every calculator shares.
#pragma once

#include <memory>

#include "program_info.h"

namespace calc {

class ChartProvider;  // window layer: the program's chart, if it has one

struct Program : ProgramInfo {
    std::shared_ptr<const ChartProvider> chart = {};
};

// No arguments: opens the window and runs until it is closed (exit code 0).
// Any argument: runs headless (see headless.h) without loading a window system
// unless a screenshot is asked for.
int RunCalculator(int argc, char** argv, const Program& program);

}  // namespace calc
