// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/goal_seek/step_multiple.h"

#include <cmath>

namespace calc {

std::optional<double> StepMultiple(double value, double across, Extended step) {
    const bool up = value > across;
    const Extended quotient = Extended(value) / step;
    Extended count = up ? -Floor(-quotient) : Floor(quotient);
    // The product is rounded to double; a count one further keeps it on its side.
    for (int tries = 0; tries < 3; ++tries) {
        const auto multiple = static_cast<double>(count * step);
        if (!std::isfinite(multiple)) {
            return std::nullopt;
        }
        if (up ? multiple >= value : multiple <= value) {
            return multiple == 0 ? 0.0 : multiple;  // no "-0"
        }
        count += up ? 1 : -1;
    }
    return std::nullopt;
}

}  // namespace calc
