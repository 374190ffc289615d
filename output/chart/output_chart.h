// SPDX-License-Identifier: GPL-3.0-or-later
// The window of outputcalc's chart (its definition is in output_chart_definition.h).
#pragma once

#include <memory>

#include "output/chart/output_chart_definition.h"
#include "frame/window/chart_window.h"

namespace calc::output {

// The provider the program's entry point sets.
std::shared_ptr<const ChartProvider> OutputChart();

}  // namespace calc::output
