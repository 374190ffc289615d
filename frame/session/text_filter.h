// SPDX-License-Identifier: GPL-3.0-or-later
// Narrowing a long list by what the user types, the same in every view: a row
// stays when it holds the typed text anywhere, ignoring ASCII case.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace calc {

// Whether `text` holds `part`, ignoring ASCII case; an empty part is in every text.
bool HoldsIgnoringCase(std::string_view text, std::string_view part);

// The indices of the labels that hold `typed`, in their order; all for an empty text.
std::vector<std::size_t> FilterLabels(const std::vector<std::string>& labels, std::string_view typed);

}  // namespace calc
