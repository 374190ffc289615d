// SPDX-License-Identifier: GPL-3.0-or-later
// The decimal separator of the user's regional settings. On POSIX systems it is
// read the C library's way: LC_ALL, else LC_NUMERIC, else LANG; "C", "POSIX" or
// nothing give ".". The window and the command line both ask here, so they agree.
#pragma once

#include <string>
#include <string_view>

namespace calc {

#ifndef _WIN32
// The locale name that governs numbers in the current environment ("" for none).
std::string NumericLocaleName();

// The first character of that locale's decimal symbol, UTF-8 encoded; "." when
// the locale is unknown or supplies none. A locale that was never generated on
// this system is still found through the C library's locale sources.
std::string DecimalSeparatorOf(std::string_view localeName);
#endif

// The separator of the current environment, as the windows use it.
std::string SystemDecimalSeparator();

}  // namespace calc
