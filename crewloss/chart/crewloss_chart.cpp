// SPDX-License-Identifier: GPL-3.0-or-later
#include "crewloss/chart/crewloss_chart.h"

#include <memory>

namespace calc::crewloss {

std::shared_ptr<const ChartProvider> CrewLossChart() { return std::make_shared<DefinedChartProvider>(CrewLossChartDefinition()); }

}  // namespace calc::crewloss

// The chart this program's window and --chart draw.
std::shared_ptr<const calc::ChartProvider> calc::ProgramChart() { return crewloss::CrewLossChart(); }
