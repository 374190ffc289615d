// SPDX-License-Identifier: GPL-3.0-or-later
// The entry point every calculator shares.
#pragma once

#include "frame/form/program_info.h"

namespace calc {

// No arguments, or one that is no option (an input set to open): opens the window
// and runs until it is closed. Otherwise runs headless (see headless.h), loading
// the window layer only when a screenshot or a chart is asked for.
int RunCalculator(int argc, char** argv, const ProgramInfo& program);

}  // namespace calc
