// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/table/heat_palette.h"

#include <algorithm>
#include <cmath>

namespace calc {
namespace {

constexpr Rgb kNeutral = RgbOf(0xF2F0EB);
constexpr Rgb kRowAhead = RgbOf(0x4682D2);    // the row unit kills first
constexpr Rgb kColumnAhead = RgbOf(0xD75046);  // the column unit kills first
constexpr Rgb kNeither = RgbOf(0xBEBEBE);
constexpr double kFullStrength = 2;  // log2 of the ratio at which the colour is full: 4 times

std::uint8_t Mix(std::uint8_t from, std::uint8_t to, double t) {
    return static_cast<std::uint8_t>(std::lround(from + (to - from) * t));
}

}  // namespace

Rgb HeatColor(std::optional<double> ratio) {
    if (!ratio || std::isnan(*ratio)) {
        return kNeither;
    }
    const double strength = *ratio <= 0 ? -kFullStrength : std::clamp(std::log2(*ratio), -kFullStrength, kFullStrength);
    const Rgb& end = strength < 0 ? kRowAhead : kColumnAhead;
    const double t = std::abs(strength) / kFullStrength;
    return {Mix(kNeutral.red, end.red, t), Mix(kNeutral.green, end.green, t), Mix(kNeutral.blue, end.blue, t), 255};
}

Rgb TextColorOn(Rgb background) {
    constexpr Rgb kBlack = RgbOf(0x000000);
    constexpr Rgb kWhite = RgbOf(0xFFFFFF);
    return ContrastRatio(background, kBlack) >= ContrastRatio(background, kWhite) ? kBlack : kWhite;
}

}  // namespace calc
