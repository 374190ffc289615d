// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/files/csv_writer.h"

#include <csv.h>

namespace calc {
namespace {

// One pass over the bytes: this runs for every cell of every row.
bool NeedsQuotes(std::string_view cell, char delimiter) {
    if (cell.empty()) {
        return false;
    }
    if (cell.front() == ' ' || cell.back() == ' ' || cell.front() == '\t' || cell.back() == '\t') {
        return true;
    }
    for (const char c : cell) {
        if (c == delimiter || c == '"' || c == '\n' || c == '\r') {
            return true;
        }
    }
    return false;
}

void AppendQuoted(std::string& out, std::string_view cell) {
    // Quotes around the cell and every quote doubled: at most 2n + 2 bytes.
    const std::size_t start = out.size();
    out.resize(start + 2 * cell.size() + 2);
    const std::size_t written = csv_write2(out.data() + start, out.size() - start, cell.data(), cell.size(), '"');
    out.resize(start + written);
}

}  // namespace

void AppendCsvRecord(std::string& out, std::span<const std::string> cells, const CsvStyle& style) {
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0) {
            out += style.delimiter;
        }
        if (NeedsQuotes(cells[i], style.delimiter)) {
            AppendQuoted(out, cells[i]);
        } else {
            out += cells[i];
        }
    }
    out += style.lineEnd;
}

}  // namespace calc
