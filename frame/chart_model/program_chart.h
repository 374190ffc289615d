// SPDX-License-Identifier: GPL-3.0-or-later
// The chart of the program being built, as plain data: each program with a
// chart links its definition, the others one that answers null.
#pragma once

#include "frame/chart_model/chart_model.h"

namespace calc {

const ChartDefinition* ProgramChartDefinition();

}  // namespace calc
