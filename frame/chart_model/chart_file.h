// SPDX-License-Identifier: GPL-3.0-or-later
// A chart written to a file without any toolkit: its picture as FILE.svg or
// its data as FILE.csv, the same bytes from every build and system. A PNG
// needs a view to paint it.
#pragma once

#include <string>

#include "frame/chart_model/chart_model.h"

namespace calc {

// The chart of the form's current texts at its default range, written
// atomically; an error text naming the file, empty on success.
std::string WriteChartFile(const ChartDefinition& definition, const TForm& form, const std::string& path);

// The model as SVG (at the given size) or CSV, written atomically; an error text, empty on success.
std::string WriteChartModelFile(const ChartModel& model, bool logarithmic, const std::string& path,
                                double width, double height);

// A picture a view encoded (a PNG), written atomically; empty bytes: the view
// could not encode it. An error text naming the file, empty on success.
std::string WriteEncodedChart(const std::string& path, const std::string& bytes);

}  // namespace calc
