// SPDX-License-Identifier: GPL-3.0-or-later
// The colour a row stands for, for a program whose results are a colour's 0-1
// components ("rgb1.red", "rgb1.green", "rgb1.blue"): the view paints it beside the row.
#pragma once

#include <cstddef>
#include <optional>

#include "frame/table/heat_palette.h"
#include "frame/table/units_table.h"

namespace calc {

// Whether the table's rows have a colour at all.
bool HasSwatches(const UnitsTable& table);

// The row's colour, each component × 255 rounded and held to 0-255; nothing for
// a failed row or a program without colour results.
std::optional<Rgb> RowSwatch(const UnitsTable& table, std::size_t row);

}  // namespace calc
