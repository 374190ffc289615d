// SPDX-License-Identifier: GPL-3.0-or-later
// The suite's own number text rules. The separator is a parameter so these stay
// free of any locale machinery; it is one character, UTF-8 encoded.
#pragma once

#include <string>
#include <string_view>

#include "frame/numbers/fpu.h"

namespace calc {

struct ParsedNumber {
    bool valid = false;
    Extended value = 0;
};

// Text to extended value. Examples with "," as separator:
//   " 12 " -> 12      ",5" -> 0.5     "5," -> 5      "," -> 0      "-," -> -0
//   "1e3", "1E3", "1e+3", "1e0003" -> 1000          "1e", "1e-" -> 1
//   "1e500" -> valid (too large for double)         "1e-500" -> valid, tiny
//   invalid: "", "\t12", "1.5", "1 000", "--7", "-\x20" "7", "e3", "1e4999", "1e5000",
//            "0x1F", "1/2", "inf", "NaN"
// Never faults; an invalid text is reported through the flag.
ParsedNumber ParseNumber(std::string_view text, std::string_view separator);

// Double to text, general format with 15 significant digits. Examples with ",":
//   0.5 -> "0,5"   1/3 -> "0,333333333333333"   2/3 -> "0,666666666666667"
//   -2.5 -> "-2,5"   999999999999999 -> "999999999999999"   1e15 -> "1E15"
//   123456789012345678 -> "1,23456789012346E17"   0.0001 -> "0,0001"   0.00001 -> "1E-5"
//   +-0 -> "0"   inf -> "INF"   -inf -> "-INF"   nan -> "NAN"
std::string FormatNumber(double value, std::string_view separator);

// A number text written under one separator, rewritten with another; any other
// text stays as it is. An empty separator is the dot, as in ParseNumber.
// Examples from "." to ",":
//   "1.5" -> "1,5"   "-.5e3" -> "-,5e3"   "12" -> "12"   "1.5x" -> "1.5x"   "1,5" -> "1,5"
std::string ConvertSeparator(std::string text, std::string_view from, std::string_view to);

}  // namespace calc
