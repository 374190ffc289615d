// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/chart_model/chart_file_type.h"

#include <algorithm>
#include <cctype>

namespace calc {

// Tells a chart file's type by comparing the path's last characters, read backwards and
// lowercased, with one lowercase ending after another; a path shorter than an ending fails before
// any character is compared, so an empty path gives Unknown.
ChartFileType ChartFileTypeOf(std::string_view path) {
    const auto endsWith = [path](std::string_view ending) {
        return path.size() >= ending.size() &&
               std::equal(ending.rbegin(), ending.rend(), path.rbegin(), [](char a, char b) {
                   return std::tolower(static_cast<unsigned char>(b)) == a;
               });
    };
    if (endsWith(".png")) {
        return ChartFileType::Png;
    }
    if (endsWith(".svg")) {
        return ChartFileType::Svg;
    }
    return endsWith(".csv") ? ChartFileType::Csv : ChartFileType::Unknown;
}

}  // namespace calc
