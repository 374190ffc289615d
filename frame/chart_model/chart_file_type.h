// SPDX-License-Identifier: GPL-3.0-or-later
// The one rule for a chart file's type: its name's ending, in any case.
#pragma once

#include <string_view>

namespace calc {

enum class ChartFileType { Png, Svg, Csv, Unknown };

// "b.PNG" -> Png, "c.svg" -> Svg, "d.csv" -> Csv, "e.txt" -> Unknown.
ChartFileType ChartFileTypeOf(std::string_view path);

}  // namespace calc
