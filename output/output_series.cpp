// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/output_series.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "frame/numbers/fpu.h"
#include "frame/numbers/shots.h"

namespace calc::output {
namespace {

std::int64_t CountAt(const OutputWeapon& weapon, float time) { return ShotCount(weapon.reloadTime, time); }

// The earliest time at which the weapon has fired `shots` shots: the product of
// the count and the reload, moved by a few singles to where the count turns.
float TimeOfShot(const OutputWeapon& weapon, std::int64_t shots) {
    float time = static_cast<float>(static_cast<double>(shots) * weapon.reloadTime);
    while (CountAt(weapon, time) < shots) {
        time = std::nextafter(time, INFINITY);
    }
    for (float earlier = std::nextafter(time, -INFINITY); earlier >= 0 && CountAt(weapon, earlier) >= shots;
         earlier = std::nextafter(time, -INFINITY)) {
        time = earlier;
    }
    return time;
}

bool Fires(const OutputWeapon& weapon) { return weapon.reloadTime > 0; }

// The times to evaluate: every change of a shot count in the range when they fit
// the budget, else an even sample; both ends and the figures' spans always.
std::vector<float> SampleTimes(const OutputUnit& weapons, float from, float to, std::size_t maxPoints,
                               bool& everyChange) {
    std::vector<float> times{from, to};
    for (float span : kTimeSpans) {
        if (from <= span && span <= to) {
            times.push_back(span);
        }
    }
    double changes = 0;
    for (const OutputWeapon& weapon : weapons) {
        if (Fires(weapon)) {
            changes += static_cast<double>(CountAt(weapon, to) - CountAt(weapon, from));
        }
    }
    everyChange = changes + static_cast<double>(times.size()) <= static_cast<double>(maxPoints);
    if (everyChange) {
        for (const OutputWeapon& weapon : weapons) {
            if (Fires(weapon)) {
                for (std::int64_t shots = CountAt(weapon, from) + 1; shots <= CountAt(weapon, to); ++shots) {
                    times.push_back(TimeOfShot(weapon, shots));
                }
            }
        }
    } else {
        const std::size_t samples = maxPoints - times.size();
        for (std::size_t i = 1; i + 1 < samples; ++i) {
            const double fraction = static_cast<double>(i) / static_cast<double>(samples - 1);
            times.push_back(static_cast<float>(from + (static_cast<double>(to) - from) * fraction));
        }
    }
    std::sort(times.begin(), times.end());
    times.erase(std::unique(times.begin(), times.end()), times.end());
    return times;
}

template <typename Figure>
std::vector<OutputPoint> Evaluate(const std::vector<float>& times, const Figure& figure) {
    std::vector<OutputPoint> points;
    points.reserve(times.size());
    for (float time : times) {
        points.push_back({time, figure(time)});
    }
    return points;
}

}  // namespace

OutputInputs ReadOutputInputs(const TForm& form) {
    OutputInputs inputs;
    for (int k = 0; k < kWeaponCount; ++k) {
        const std::string row = "weapon" + std::to_string(k + 1) + ".";
        OutputWeapon& weapon = inputs.weapons[static_cast<std::size_t>(k)];
        weapon.damage = ToSingle(ReadNumberField(form.Field(row + "damage")));
        weapon.reloadTime = ToSingle(ReadNumberField(form.Field(row + "reload")));
        weapon.hitChance = ToSingle(ReadNumberField(form.Field(row + "hit_chance")));
        inputs.averages[static_cast<std::size_t>(k)] = AverageOutputOf(weapon);
    }
    return inputs;
}

OutputSeries BuildOutputSeries(const OutputInputs& inputs, float from, float to, std::size_t maxPoints) {
    OutputSeries series;
    from = std::max(from, 0.0F);
    if (!(from < to) || maxPoints < kTimeSpans.size() + 4) {
        return series;
    }
    const OutputUnit& weapons = inputs.weapons;
    const std::vector<float> times = SampleTimes(weapons, from, to, maxPoints, series.everyChange);
    series.exact = Evaluate(times, [&](float time) { return UnitExactOutput(weapons, time); });
    series.maximum = Evaluate(times, [&](float time) { return UnitMaximumOutput(weapons, time); });

    const SpanFigures averages = UnitAverageOutput(inputs.averages);
    series.average.push_back({0, 0});
    for (std::size_t i = 0; i < kTimeSpans.size(); ++i) {
        series.average.push_back({kTimeSpans[i], averages[i]});
    }

    // Each layer is the exact figure of the weapons up to it, summed as the unit's.
    OutputUnit stacked{};
    for (int k = 0; k < kWeaponCount; ++k) {
        const OutputWeapon& weapon = weapons[static_cast<std::size_t>(k)];
        if (!Fires(weapon) || WeaponDamageInTime(weapon.damage, weapon.reloadTime, weapon.hitChance, 0) == 0) {
            continue;  // adds nothing at any time: no shot, or shots of no damage
        }
        stacked[static_cast<std::size_t>(k)] = weapon;
        series.layers.push_back({k + 1, Evaluate(times, [&](float time) { return UnitExactOutput(stacked, time); })});
    }
    return series;
}

}  // namespace calc::output
