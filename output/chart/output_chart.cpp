// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/chart/output_chart.h"

#include <memory>

namespace calc::output {

std::shared_ptr<const ChartProvider> OutputChart() { return std::make_shared<DefinedChartProvider>(OutputChartDefinition()); }

}  // namespace calc::output

// The chart this program's window and --chart draw.
std::shared_ptr<const calc::ChartProvider> calc::ProgramChart() { return output::OutputChart(); }
