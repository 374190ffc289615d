// SPDX-License-Identifier: GPL-3.0-or-later
// The view of a build without a window (CALC_GUI=OFF): there is none.
#include "frame/command_line/view.h"

namespace calc {

const char* WhyNoWindow() { return "this build has no window (it was built with CALC_GUI=OFF)"; }

std::unique_ptr<View> LoadView(const ProgramInfo&, std::string& problem) {
    problem = WhyNoWindow();
    return nullptr;
}

}  // namespace calc
