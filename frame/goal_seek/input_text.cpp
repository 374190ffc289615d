// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/goal_seek/input_text.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "frame/numbers/numbers.h"

namespace calc {
namespace {

// A decimal d.ddd x 10^exponent with its digits as an integer: value = mantissa
// x 10^(exponent - digits + 1), mantissa of exactly `digits` digits.
struct Decimal {
    bool negative = false;
    std::uint64_t mantissa = 0;
    int digits = 1;
    int exponent = 0;
};

// value correctly rounded to the nearest `digits` significant digits.
Decimal NearestDecimal(double value, int digits) {
    char buffer[64];
    // 63 characters always hold 17 digits and an exponent; the last is kept for the end mark.
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer - 1, std::fabs(value),
                                            std::chars_format::scientific, digits - 1);
    (void)error;
    *end = '\0';  // atoi below stops at the exponent's last digit
    Decimal decimal{std::signbit(value), 0, digits, 0};
    const char* p = buffer;
    for (; p != end && *p != 'e'; ++p) {
        if (*p != '.') {
            decimal.mantissa = decimal.mantissa * 10 + static_cast<std::uint64_t>(*p - '0');
        }
    }
    decimal.exponent = std::atoi(p + 1);
    return decimal;
}

std::uint64_t PowerOfTen(int n) {
    std::uint64_t power = 1;
    while (n-- > 0) {
        power *= 10;
    }
    return power;
}

// One unit in the last digit more (or less) in magnitude, keeping the digit count.
void StepMagnitude(Decimal& decimal, bool larger) {
    if (larger) {
        if (++decimal.mantissa == PowerOfTen(decimal.digits)) {
            decimal.mantissa /= 10;
            ++decimal.exponent;
        }
    } else if (--decimal.mantissa < PowerOfTen(decimal.digits - 1)) {
        decimal.mantissa = decimal.mantissa * 10 + 9;
        --decimal.exponent;
    }
}

// Written as FormatNumber writes: plain from 1E-4 up to below 1E15, else with "E".
std::string Text(const Decimal& decimal, std::string_view separator) {
    std::string digits = std::to_string(decimal.mantissa);
    while (digits.size() > 1 && digits.back() == '0') {
        digits.pop_back();
    }
    if (decimal.mantissa == 0) {
        return "0";
    }
    const int exponent = decimal.exponent;
    std::string text = decimal.negative ? "-" : "";
    if (exponent < -4 || exponent >= 15) {
        text += digits.substr(0, 1);
        if (digits.size() > 1) {
            text += separator;
            text += digits.substr(1);
        }
        return text + "E" + std::to_string(exponent);
    }
    if (exponent < 0) {
        return text + "0" + std::string(separator) + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    }
    const auto integerDigits = static_cast<std::size_t>(exponent) + 1;
    if (digits.size() <= integerDigits) {
        return text + digits + std::string(integerDigits - digits.size(), '0');
    }
    return text + digits.substr(0, integerDigits) + std::string(separator) + digits.substr(integerDigits);
}

}  // namespace

std::optional<double> ReadBackAsDouble(std::string_view text, std::string_view separator) {
    const ParsedNumber parsed = ParseNumber(text, separator);
    if (!parsed.valid) {
        return std::nullopt;
    }
    const auto value = static_cast<double>(parsed.value);
    if (!std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::string ShortestInputText(double value, std::string_view separator) {
    if (value == 0) {
        return "0";
    }
    // Reading goes through extended precision before double, so the shortest
    // round-trip digits are checked, not assumed.
    for (int digits = 1; digits <= 17; ++digits) {
        Decimal decimal = NearestDecimal(value, digits);
        std::string text = Text(decimal, separator);
        const std::optional<double> readBack = ReadBackAsDouble(text, separator);
        if (readBack == value) {
            return text;
        }
        // Rounded twice, the nearest digits can land on a neighbour; the next
        // decimal toward the value may still read back.
        if (readBack && digits > 1) {
            StepMagnitude(decimal, std::fabs(*readBack) < std::fabs(value));
            text = Text(decimal, separator);
            if (ReadBackAsDouble(text, separator) == value) {
                return text;
            }
        }
    }
    return Text(NearestDecimal(value, 17), separator);
}

std::optional<double> RoundToDigits(double value, int digits, bool up, std::string_view separator) {
    if (value == 0) {
        return std::nullopt;
    }
    Decimal decimal = NearestDecimal(value, digits);
    const std::optional<double> nearest = ReadBackAsDouble(Text(decimal, separator), separator);
    if (!nearest) {
        return std::nullopt;
    }
    if (up ? *nearest >= value : *nearest <= value) {
        return nearest;
    }
    // Up means a larger magnitude for a positive value and a smaller one for a negative.
    StepMagnitude(decimal, up != decimal.negative);
    return ReadBackAsDouble(Text(decimal, separator), separator);
}

}  // namespace calc
