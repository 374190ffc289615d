// SPDX-License-Identifier: GPL-3.0-or-later
// crewlosscalc's chart: the crew loss of each damage sample across the spread,
// shields up and down, with the mean per shot the window shows.
#pragma once

#include <memory>

#include "frame/window/chart_window.h"

namespace calc::crewloss {

ChartDefinition CrewLossChartDefinition();

// The provider the program's entry point sets.
std::shared_ptr<const ChartProvider> CrewLossChart();

}  // namespace calc::crewloss
