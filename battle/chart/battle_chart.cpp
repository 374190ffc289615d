// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle/chart/battle_chart.h"

#include <memory>

namespace calc::battle {

std::shared_ptr<const ChartProvider> BattleChart() { return std::make_shared<DefinedChartProvider>(BattleChartDefinition()); }

}  // namespace calc::battle

// The chart this program's window and --chart draw.
std::shared_ptr<const calc::ChartProvider> calc::ProgramChart() { return battle::BattleChart(); }
