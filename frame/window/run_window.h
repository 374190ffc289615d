// SPDX-License-Identifier: GPL-3.0-or-later
// The window mode of a calculator: opens its window and runs until it is closed.
#pragma once

#include "frame/window/program.h"

namespace calc {

int RunWindow(int argc, char** argv, const Program& program);

}  // namespace calc
