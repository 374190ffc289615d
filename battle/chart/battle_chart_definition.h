// SPDX-License-Identifier: GPL-3.0-or-later
// battlecalc's chart: each attacker's cumulative damage over time against the
// target's shield and hull levels, with the four answers marked.
// Plain data, so --chart FILE.svg and FILE.csv need no window.
#pragma once

#include "frame/chart_model/chart_model.h"

namespace calc::battle {

ChartDefinition BattleChartDefinition();

}  // namespace calc::battle
