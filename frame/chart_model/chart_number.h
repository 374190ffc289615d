// SPDX-License-Identifier: GPL-3.0-or-later
// Numbers as a chart shows them: rounded to what a reader can take in, and
// long whole parts grouped in threes with a space, which reads the same beside
// either decimal separator ("120 000 000", "12 345,5").
#pragma once

#include <string>
#include <string_view>

namespace calc {

// The value to `significant` digits, written by FormatNumber: the rounding
// noise of a sum (24.9999999999994) reads as 25.
//   ReadableNumber(24.9999999999994, ".", 10) -> "25"
//   ReadableNumber(1.0 / 3, ",", 6)           -> "0,333333"
std::string ReadableNumber(double value, std::string_view separator, int significant = 10);

// Groups a number text's whole part of five digits or more; leaves other texts
// (exponents, words) alone.
//   "120000000" -> "120 000 000"   "-12345,5" -> "-12 345,5"   "1234" -> "1234"   "1E15" -> "1E15"
std::string GroupDigits(std::string text);

// A tick's label: the value at the spacing's decimals, grouped.
std::string TickLabel(double value, int decimals, std::string_view separator);

}  // namespace calc
