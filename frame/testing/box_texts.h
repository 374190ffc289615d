// SPDX-License-Identifier: GPL-3.0-or-later
// What the error box shows, written out as the user reads it, for expectations.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace calc::testkit {

inline constexpr const char* kOverflowText = "Gleitkommaüberlauf.";
inline constexpr const char* kInvalidOpText = "Ungültige Gleitkommaoperation.";
inline constexpr const char* kZeroDivideText = "Gleitkommadivision durch Null.";

inline std::string ConvertErrorText(const std::string& fieldText) {
    return "'" + fieldText + "' ist kein gültiger Gleitkommawert.";
}

// The exception's own message: the box text without the period the box adds.
inline std::string MessageOf(std::string_view boxText) {
    return std::string(boxText.substr(0, boxText.size() - (boxText.ends_with('.') ? 1 : 0)));
}

// A text written with the comma, rewritten with the dot.
inline std::string WithDot(std::string text) {
    std::replace(text.begin(), text.end(), ',', '.');
    return text;
}

}  // namespace calc::testkit
