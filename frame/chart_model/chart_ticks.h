// SPDX-License-Identifier: GPL-3.0-or-later
// Where an axis puts its ticks: on round values (1, 2 or 5 times a power of ten),
// whatever range zoom and pan leave, so labels read 5.5 and 6, not 5.55247.
#pragma once

namespace calc {

struct TickSpacing {
    double interval = 1;  // 1, 2 or 5 x 10^k
    int decimals = 0;     // digits after the separator that the labels need
};

// The smallest round interval that cuts [from, to] into at most maxTicks steps.
// An empty, reversed or non-finite range gets interval 1.
//   RoundTickSpacing(0, 24, 8)            -> {5, 0}
//   RoundTickSpacing(5.55247, 7.76217, 6) -> {0.5, 1}
//   RoundTickSpacing(0, 8.1e6, 6)         -> {2e6, 0}
TickSpacing RoundTickSpacing(double from, double to, int maxTicks);

}  // namespace calc
