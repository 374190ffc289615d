// SPDX-License-Identifier: GPL-3.0-or-later
// A unit's output over time, as a chart draws it: cumulative exact and maximum
// damage as step functions of time, the average output as a straight line, and
// each weapon's share stacked. Every value is the one the figures are computed with.
#pragma once

#include <cstddef>
#include <vector>

#include "frame/form/form.h"
#include "output/weapon_output.h"

namespace calc::output {

// A curve never holds more points than this.
inline constexpr std::size_t kMaxOutputPoints = 4000;

// The span the chart shows first: that of the longest figure.
inline constexpr float kChartSeconds = kTimeSpans.back();

struct OutputPoint {
    float time;    // seconds
    float damage;  // held until the next point's time
};

// The weapons the Calculate button reads, converted and checked as it does.
struct OutputInputs {
    OutputUnit weapons{};
    WeaponFigures averages{};  // each weapon's average output
};

// Reads the form's fields by key, row by row as the button does, so a bad text or
// an overflowing average raises the error the button would raise.
OutputInputs ReadOutputInputs(const TForm& form);

// Weapons 1 to `weapon` stacked: the exact output of those weapons alone.
struct WeaponLayer {
    int weapon = 0;  // 1 to 12; only weapons that deal damage get a layer
    std::vector<OutputPoint> points;
};

struct OutputSeries {
    // At the times where some weapon's shot count changes within the range (an
    // even sample of times instead when there are too many: everyChange false),
    // at both ends of the range and at the figures' spans inside it.
    std::vector<OutputPoint> exact;
    std::vector<OutputPoint> maximum;
    bool everyChange = true;
    // Time 0 and the three average figures, at 1, 10 and 30 s.
    std::vector<OutputPoint> average;
    // The last layer is the exact curve itself.
    std::vector<WeaponLayer> layers;
};

// Faults as the figures do (shot counts beyond range, overflows).
OutputSeries BuildOutputSeries(const OutputInputs& inputs, float from = 0, float to = kChartSeconds,
                               std::size_t maxPoints = kMaxOutputPoints);

}  // namespace calc::output
