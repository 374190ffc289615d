// SPDX-License-Identifier: GPL-3.0-or-later
// The chart definition of a program that draws none.
#include "frame/chart_model/program_chart.h"

namespace calc {

const ChartDefinition* ProgramChartDefinition() { return nullptr; }

}  // namespace calc
