// SPDX-License-Identifier: GPL-3.0-or-later
// The chart of a program that draws none.
#include "frame/window/chart_provider.h"

namespace calc {

std::shared_ptr<const ChartProvider> ProgramChart() { return nullptr; }

}  // namespace calc
