// SPDX-License-Identifier: GPL-3.0-or-later
// Help > Field names in every view: the field table's rows, narrowed by what
// the user types, and the rows shown as tab-separated text to copy.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "frame/form/form.h"

namespace calc {

using FieldNameRow = std::array<std::string, 4>;  // key, field (EditN), kind, name
inline constexpr std::array<std::string_view, 4> kFieldNameColumns = {"key", "field", "kind", "name"};

std::vector<FieldNameRow> FieldNameRows(const TForm& form);

// The rows in which any cell holds `filter`, ignoring ASCII case; all for an empty one.
std::vector<FieldNameRow> FilterFieldNames(const std::vector<FieldNameRow>& rows, std::string_view filter);

// A header row and the rows, cells separated by tabs: what Copy puts.
std::string FieldNamesText(const std::vector<FieldNameRow>& rows);

}  // namespace calc
