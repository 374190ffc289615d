// SPDX-License-Identifier: GPL-3.0-or-later
// The window of crewlosscalc's chart (its definition is in crewloss_chart_definition.h).
#pragma once

#include <memory>

#include "crewloss/chart/crewloss_chart_definition.h"
#include "frame/window/chart_window.h"

namespace calc::crewloss {

// The provider the program's entry point sets.
std::shared_ptr<const ChartProvider> CrewLossChart();

}  // namespace calc::crewloss
