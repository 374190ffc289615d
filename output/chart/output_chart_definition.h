// SPDX-License-Identifier: GPL-3.0-or-later
// outputcalc's chart: the unit's cumulative exact and maximum damage over time
// and its average output, or each weapon's share stacked.
// Plain data, so --chart FILE.svg and FILE.csv need no window.
#pragma once

#include "frame/chart_model/chart_model.h"

namespace calc::output {

ChartDefinition OutputChartDefinition();

}  // namespace calc::output
