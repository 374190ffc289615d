// SPDX-License-Identifier: GPL-3.0-or-later
// The window of battlecalc's chart (its definition is in battle_chart_definition.h).
#pragma once

#include <memory>

#include "battle/chart/battle_chart_definition.h"
#include "frame/window/chart_window.h"

namespace calc::battle {

// The provider the program's entry point sets.
std::shared_ptr<const ChartProvider> BattleChart();

}  // namespace calc::battle
