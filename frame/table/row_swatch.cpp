// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/table/row_swatch.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "frame/numbers/numbers.h"

namespace calc {
namespace {

// Turns a row's three 0-1 colour results into 8-bit channels. Both entry points look these keys up
// by name among the table's result keys, so a program has swatches when it prints all three, in
// whatever order. The array's own order fixes which channel each one fills.
constexpr std::array<std::string_view, 3> kComponents = {"rgb1.red", "rgb1.green", "rgb1.blue"};

std::optional<std::array<std::size_t, 3>> ComponentIndexes(const UnitsTable& table) {
    const std::vector<std::string>& keys = table.Columns().resultKeys;
    std::array<std::size_t, 3> indexes{};
    for (std::size_t c = 0; c < kComponents.size(); ++c) {
        const auto found = std::ranges::find(keys, kComponents[c]);
        if (found == keys.end()) {
            return std::nullopt;
        }
        // The position in resultKeys doubles as the index into a row's results.
        indexes[c] = static_cast<std::size_t>(found - keys.begin());
    }
    return indexes;
}

}  // namespace

bool HasSwatches(const UnitsTable& table) { return ComponentIndexes(table).has_value(); }

std::optional<Rgb> RowSwatch(const UnitsTable& table, std::size_t row) {
    const auto indexes = ComponentIndexes(table);
    // A failed row leaves here, before its results are read.
    if (!indexes || !table.Error(row).empty()) {
        return std::nullopt;
    }
    std::array<std::uint8_t, 3> channels{};
    for (std::size_t c = 0; c < channels.size(); ++c) {
        const ParsedNumber parsed = ParseNumber(table.Results(row).at((*indexes)[c]), table.Separator());
        if (!parsed.valid) {
            return std::nullopt;
        }
        // Only the colour of a swatch: the window's own digits are untouched.
        const double scaled = ToDouble(std::clamp<Extended>(parsed.value, Extended(0), Extended(1))) * 255.0;
        // The clamp holds the product within 0 to 255, so the narrowing cannot wrap: 1.2 gives
        // 255, and 0.502 gives 128.01, rounded to 128.
        channels[c] = static_cast<std::uint8_t>(std::lround(scaled));
    }
    return Rgb{channels[0], channels[1], channels[2], 255};
}

}  // namespace calc
