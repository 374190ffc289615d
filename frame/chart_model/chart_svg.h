// SPDX-License-Identifier: GPL-3.0-or-later
// A chart's picture as an SVG document, with texts measured by the fixed
// average-width rule so the file is the same on every machine.
#pragma once

#include <string>

#include "frame/chart_model/chart_model.h"
#include "frame/chart_model/chart_picture.h"

namespace calc {

// The size of a chart written to a file, in pixels.
inline constexpr double kChartFileWidth = 1100;
inline constexpr double kChartFileHeight = 620;

std::string ChartSvg(const ChartPicture& picture, const std::string& title);

// The model drawn at the file size in the light theme, as SVG.
std::string ChartModelSvg(const ChartModel& model, bool logarithmic);

}  // namespace calc
