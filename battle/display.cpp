// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle/display.h"

#include <limits>

namespace calc::battle {
namespace {

// Never (0) lies after every time; two nevers are equal.
double WhenForComparing(double time) { return time == 0 ? std::numeric_limits<double>::infinity() : time; }

// The comparison is strict, so equal times are later in neither direction and a tie hides nothing.
bool Later(double a, double b) { return WhenForComparing(a) > WhenForComparing(b); }

}  // namespace

BattleTimes ShownTimes(const BattleTimes& times) {
    constexpr double kNotShown = 0;
    BattleTimes shown = times;
    if (Later(times.unit1Destroyed, times.unit2Destroyed)) {
        shown.unit1Destroyed = kNotShown;
    } else if (Later(times.unit2Destroyed, times.unit1Destroyed)) {
        shown.unit2Destroyed = kNotShown;
    }
    // Compares the times passed in, not the copy, where a hidden destruction time is already 0 and
    // would count as never.
    if (Later(times.unit2ShieldsDown, times.unit1Destroyed)) {
        shown.unit2ShieldsDown = kNotShown;
    }
    if (Later(times.unit1ShieldsDown, times.unit2Destroyed)) {
        shown.unit1ShieldsDown = kNotShown;
    }
    // Must come last, as it undoes the hiding above: with both shield times 10 and Unit 1
    // destroyed at 5, Unit 2's time was just cleared and returns to 10.
    if (times.unit1ShieldsDown == times.unit2ShieldsDown) {
        shown.unit2ShieldsDown = times.unit2ShieldsDown;
        shown.unit1ShieldsDown = times.unit1ShieldsDown;
    }
    return shown;
}

}  // namespace calc::battle
