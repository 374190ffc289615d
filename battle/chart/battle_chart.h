// SPDX-License-Identifier: GPL-3.0-or-later
// battlecalc's chart: each attacker's cumulative damage over time against the
// target's shield and hull levels, with the four answers marked.
#pragma once

#include <memory>

#include "frame/window/chart_window.h"

namespace calc::battle {

ChartDefinition BattleChartDefinition();

// The provider the program's entry point sets.
std::shared_ptr<const ChartProvider> BattleChart();

}  // namespace calc::battle
