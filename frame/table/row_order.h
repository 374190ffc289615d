// SPDX-License-Identifier: GPL-3.0-or-later
// The order a units table is shown in: rows matching a filter, sorted by a
// column. Numbers sort by value (read as the window reads them), other texts by
// their characters, and "---", empty cells and failed rows come last whichever
// way the sort goes, so that the units that did something stay on top.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "frame/table/units_table.h"

namespace calc {

struct RowOrderRequest {
    std::optional<std::size_t> column;  // none: the file's order
    bool descending = false;
    std::string filter;  // rows with a cell holding it, in any case; empty: all
};

// Storage rows in the order to show them.
std::vector<std::size_t> OrderRows(const UnitsTable& table, const RowOrderRequest& request);

}  // namespace calc
