// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/goal_seek/seek_inputs.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace calc {
namespace {

// Lists trial inputs around a start value in two independent sweeps: a short one whose steps grow
// fourfold, and a wide one over the powers of two of both signs. Both work outward from the start,
// the wide one after a leading 0.
constexpr double kLargest = std::numeric_limits<double>::max();
constexpr int kLowestExponent = -1074;  // the smallest subnormal
constexpr int kLargestSlot = 1024;      // one past 2^1023: the largest double itself

double PowerOfTwoOrLargest(int exponent) { return exponent == kLargestSlot ? kLargest : std::ldexp(1.0, exponent); }

}  // namespace

std::vector<double> InputsNearStart(double start) {
    constexpr int kSteps = 6;
    std::vector<double> inputs;
    // From 8 the first step is 1, giving 9, 7, 12, 4, 24, -8; the last step is 128 times |start|.
    double step = start != 0 ? std::fabs(start) / 8 : 1;
    for (int k = 0; k < kSteps; ++k, step *= 4) {
        for (const double input : {start + step, start - step}) {
            // Near the largest double the sum overflows to infinity and is dropped.
            if (std::isfinite(input)) {
                inputs.push_back(input);
            }
        }
    }
    return inputs;
}

std::vector<double> InputsInEveryBinade(double start) {
    // Zero has no exponent for ilogb to return, so it starts at 2^0.
    const int home = start == 0 ? 0 : std::clamp(std::ilogb(start), kLowestExponent, kLargestSlot - 1);
    const double firstSign = std::signbit(start) && start != 0 ? -1.0 : 1.0;
    std::vector<double> inputs{0.0};
    inputs.reserve(2 * (kLargestSlot - kLowestExponent + 1) + 1);
    for (const double sign : {firstSign, -firstSign}) {
        for (int distance = 0;; ++distance) {
            const int smaller = home - distance;
            const int larger = home + distance;
            // One side may run out long before the other, so the loop ends only when both have.
            // From 8 the order is 8, 4, 16, 2, 32.
            if (smaller < kLowestExponent && larger > kLargestSlot) {
                break;
            }
            if (smaller >= kLowestExponent) {
                inputs.push_back(sign * PowerOfTwoOrLargest(smaller));
            }
            // At distance 0 both exponents are the same, and home was just added.
            if (distance > 0 && larger <= kLargestSlot) {
                inputs.push_back(sign * PowerOfTwoOrLargest(larger));
            }
        }
    }
    return inputs;
}

}  // namespace calc
