// SPDX-License-Identifier: GPL-3.0-or-later
// A program as the window layer sees it: what the command line knows, and its chart.
#pragma once

#include <memory>

#include "frame/form/program_info.h"

namespace calc {

class ChartProvider;

struct Program : ProgramInfo {
    std::shared_ptr<const ChartProvider> chart = {};
};


}  // namespace calc
