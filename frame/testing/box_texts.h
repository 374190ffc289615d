// What the error box shows, written out as the user reads it, for expectations.
#pragma once

#include <algorithm>
#include <string>

namespace calc::testkit {

inline constexpr const char* kOverflowText = "Gleitkommaüberlauf.";

inline std::string ConvertErrorText(const std::string& fieldText) {
    return "'" + fieldText + "' ist kein gültiger Gleitkommawert.";
}

// A text written with the comma, rewritten with the dot.
inline std::string WithDot(std::string text) {
    std::replace(text.begin(), text.end(), ',', '.');
    return text;
}

}  // namespace calc::testkit
