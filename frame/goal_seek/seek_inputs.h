// SPDX-License-Identifier: GPL-3.0-or-later
// The inputs goal seek tries before narrowing a crossing down: a few steps
// around the start, then one input in every binade of both signs, so a hump or
// a step that long strides would jump over still shows.
#pragma once

#include <vector>

namespace calc {

// start ± |start|/8 x 4^k for k = 0..5 (± 4^k from 0), nearest first; finite only.
std::vector<double> InputsNearStart(double start);

// 0, then every power of two of the start's sign from 2^-1074 up, and the largest
// double, in the order of their binade's distance from the start's (smaller and
// larger in turn); then the same for the other sign. About 4,200 inputs.
std::vector<double> InputsInEveryBinade(double start);

}  // namespace calc
