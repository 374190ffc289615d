// SPDX-License-Identifier: GPL-3.0-or-later
// Decimal texts for the inputs goal seek types into a field: as short as they can
// be while ParseNumber still reads them back to the same double, written the way
// the window writes numbers (plain from 0.0001 up to below 1E15, else with an exponent).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace calc {

// The shortest text that ParseNumber (rounded to double) reads back to value.
// Examples with ",": 0.7 -> "0,7"   1e20 -> "1E20"   -2.5e-7 -> "-2,5E-7"   -0 -> "0".
// value must be finite.
std::string ShortestInputText(double value, std::string_view separator);

// value rounded to `digits` significant decimal digits, toward +infinity when up,
// else toward -infinity, as the double that text reads back to. Nothing when
// value is zero or the rounded text leaves the double range.
std::optional<double> RoundToDigits(double value, int digits, bool up, std::string_view separator);

// value to `digits` significant digits, nearest, written the same way: for
// sentences, not for typing, since it need not read back to value.
// Examples with ".": 1.7976931348623157e308, 2 -> "1.8E308"   2^-30, 3 -> "9.31E-10".
std::string ApproximateText(double value, int digits, std::string_view separator);

// The value a text reads back to, rounded to double as the handlers round it;
// nothing for a text ParseNumber rejects or one beyond the double range.
std::optional<double> ReadBackAsDouble(std::string_view text, std::string_view separator);

}  // namespace calc
