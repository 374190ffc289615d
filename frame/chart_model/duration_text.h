// SPDX-License-Identifier: GPL-3.0-or-later
// A long time in a unit a person can grasp: 8.1e6 s is "94 days". Beside the
// seconds the window shows, never in place of them.
#pragma once

#include <string>

namespace calc {

// Empty below two minutes (the seconds say it well enough) and for non-finite
// times; otherwise minutes, hours, days or years, from two of each on, with one
// decimal below ten ("2,5 days" with separator ",") and whole numbers above.
//   DurationInWords(8.1e6, ".") -> "94 days"
//   DurationInWords(9000, ".")  -> "2.5 hours"
std::string DurationInWords(double seconds, const std::string& separator);

}  // namespace calc
