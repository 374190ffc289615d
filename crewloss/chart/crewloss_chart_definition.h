// SPDX-License-Identifier: GPL-3.0-or-later
// crewlosscalc's chart: the crew loss of each damage sample across the spread,
// shields up and down, with the mean per shot the window shows.
// Plain data, so --chart FILE.svg and FILE.csv need no window.
#pragma once

#include "frame/chart_model/chart_model.h"

namespace calc::crewloss {

ChartDefinition CrewLossChartDefinition();

}  // namespace calc::crewloss
