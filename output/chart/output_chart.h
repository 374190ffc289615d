// SPDX-License-Identifier: GPL-3.0-or-later
// outputcalc's chart: the unit's cumulative exact and maximum damage over time
// and its average output, or each weapon's share stacked.
#pragma once

#include <memory>

#include "frame/window/chart_window.h"

namespace calc::output {

ChartDefinition OutputChartDefinition();

// The provider the program's entry point sets.
std::shared_ptr<const ChartProvider> OutputChart();

}  // namespace calc::output
