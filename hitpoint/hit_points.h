// SPDX-License-Identifier: GPL-3.0-or-later
// A subsystem's hit points as a percentage of the hull's.
#pragma once

namespace calc {

// (0.01 * percent) * hull in extended precision, rounded once to double. The
// factor is the extended value nearest to 0.01, so 0.7 % of 1000000 is exactly
// 7000 (the same steps in double give one unit in the last place less).
// EOverflow when the result leaves the double range.
double SubsystemHitPoints(double hull, double percent);

}  // namespace calc
