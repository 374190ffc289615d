// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/chart_model/chart_ticks.h"

#include <algorithm>
#include <cmath>

namespace calc {

TickSpacing RoundTickSpacing(double from, double to, int maxTicks) {
    const double span = to - from;
    if (!(span > 0) || !std::isfinite(span) || maxTicks < 1) {
        return {};
    }
    const double rough = span / maxTicks;
    const int exponent = static_cast<int>(std::floor(std::log10(rough)));
    const double power = std::pow(10.0, exponent);
    double interval = 10 * power;
    for (const double mantissa : {1.0, 2.0, 5.0}) {
        // A hair of slack: log10 and pow may land a rounding error away from a round value.
        if (mantissa * power >= rough * (1 - 1e-9)) {
            interval = mantissa * power;
            break;
        }
    }
    const int magnitude = static_cast<int>(std::floor(std::log10(interval) + 1e-9));
    return {interval, std::max(0, -magnitude)};
}

}  // namespace calc
