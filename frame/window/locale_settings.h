// SPDX-License-Identifier: GPL-3.0-or-later
// The decimal separator of the user's regional settings, read the POSIX way:
// LC_ALL, else LC_NUMERIC, else LANG; "C", "POSIX" or nothing give ".".
#pragma once

#include <string>
#include <string_view>

namespace calc {

// The locale name that governs numbers in the current environment ("" for none).
std::string NumericLocaleName();

// The first character of that locale's decimal symbol, UTF-8 encoded; "." when
// the locale is unknown or supplies none. Needs no generated system locale.
std::string DecimalSeparatorOf(std::string_view localeName);

inline std::string SystemDecimalSeparator() { return DecimalSeparatorOf(NumericLocaleName()); }

}  // namespace calc
