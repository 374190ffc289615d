// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/chart_model/chart_number.h"

#include <cctype>
#include <cmath>

#include "frame/numbers/numbers.h"

namespace calc {

// Turns doubles into the texts a chart shows. ReadableNumber finds the value's power of ten and
// rounds to a count of significant digits, while TickLabel rounds to fixed decimals. TickLabel
// then hands its text to GroupDigits, which works on characters alone.
std::string ReadableNumber(double value, std::string_view separator, int significant) {
    // log10 of 0 is minus infinity, which has no int value.
    if (!std::isfinite(value) || value == 0) {
        return FormatNumber(value, separator);
    }
    const int magnitude = static_cast<int>(std::floor(std::log10(std::fabs(value))));
    // 1234.567 to 6 digits has magnitude 3, so 2 decimals stay and the result is 1234.57; a
    // negative count rounds left of the decimal point.
    const int decimals = significant - 1 - magnitude;
    // Scaling by a power of ten that a double holds exactly keeps the rounding clean.
    if (decimals > 0 && decimals <= 22) {
        const double scale = std::pow(10.0, decimals);
        return FormatNumber(std::round(value * scale) / scale, separator);
    }
    if (decimals <= 0 && -decimals <= 22) {
        const double scale = std::pow(10.0, -decimals);
        return FormatNumber(std::round(value / scale) * scale, separator);
    }
    // Past 22 powers of ten either way the value is written unrounded.
    return FormatNumber(value, separator);
}

std::string GroupDigits(std::string text) {
    const std::size_t start = !text.empty() && text[0] == '-' ? 1 : 0;
    std::size_t end = start;
    while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end])) != 0) {
        ++end;
    }
    // Only a plain number: digits, then at most a separator and more digits.
    for (std::size_t i = end; i < text.size(); ++i) {
        const char c = text[i];
        if (std::isdigit(static_cast<unsigned char>(c)) == 0 && !(i == end && (c == '.' || c == ','))) {
            return text;
        }
    }
    if (end - start < 5) {
        return text;
    }
    std::string grouped = text.substr(0, start);
    for (std::size_t i = start; i < end; ++i) {
        // A space goes where a multiple of three digits remains: "12345" gets one before the 3.
        if (i > start && (end - i) % 3 == 0) {
            grouped += ' ';
        }
        grouped += text[i];
    }
    return grouped + text.substr(end);
}

std::string TickLabel(double value, int decimals, std::string_view separator) {
    const double scale = std::pow(10.0, decimals);
    double rounded = std::round(value * scale) / scale;
    if (rounded == 0) {
        rounded = 0;  // never "-0"
    }
    return GroupDigits(FormatNumber(rounded, separator));
}

}  // namespace calc
