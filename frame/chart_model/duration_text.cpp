// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/chart_model/duration_text.h"

#include <cmath>

namespace calc {

// Tries the units from largest to smallest and words the time in the first that it fills at least
// twice. 172799 s is just under 2 days, so it falls through to hours and reads "48 hours".
std::string DurationInWords(double seconds, const std::string& separator) {
    struct Unit {
        double seconds;
        const char* name;
    };
    // Largest first; a unit is taken from two of it on.
    static constexpr Unit kUnits[] = {
        {365.25 * 86400, "years"}, {86400, "days"}, {3600, "hours"}, {60, "minutes"}};
    const double magnitude = std::fabs(seconds);
    if (!std::isfinite(magnitude)) {
        return {};
    }
    for (const Unit& unit : kUnits) {
        const double count = magnitude / unit.seconds;
        if (count < 2) {
            continue;
        }
        // This bound also keeps count * 10 within long long for the rounding below.
        if (count >= 1e15) {
            return {};  // past any battle worth reading in words
        }
        const std::string sign = seconds < 0 ? "-" : "";
        // Rounding comes before the choice of form, so 9.96 becomes 100 tenths and reads "10", not
        // "10.0".
        const long long tenths = std::llround(count * 10);
        if (tenths < 100) {
            const std::string whole = std::to_string(tenths / 10);
            const long long decimal = tenths % 10;
            return sign + whole + (decimal != 0 ? separator + std::to_string(decimal) : "") + " " + unit.name;
        }
        // Rounds count itself: 10.46 gives 10, where its 105 tenths would round to 11.
        return sign + std::to_string(std::llround(count)) + " " + unit.name;
    }
    return {};
}

}  // namespace calc
