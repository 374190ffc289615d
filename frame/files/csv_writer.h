// SPDX-License-Identifier: GPL-3.0-or-later
// CSV records as text: a cell is quoted only when it holds the delimiter, a
// quote, a line break, or spaces at its ends that a reader might trim.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace calc {

struct CsvStyle {
    char delimiter = ',';
    std::string_view lineEnd = "\n";
};

void AppendCsvRecord(std::string& out, std::span<const std::string> cells, const CsvStyle& style);

}  // namespace calc
