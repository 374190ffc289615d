// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/chart_model/chart_palette.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace calc {
namespace {

constexpr std::array<std::uint32_t, kSeriesColours> kHues = {
    0x0072B2,  // blue
    0xD55E00,  // vermillion
    0x009E73,  // bluish green
    0xCC79A7,  // reddish purple
    0xE69F00,  // orange
    0x56B4E9,  // sky blue
    0xF0E442,  // yellow
    0x332288,  // indigo
    0x117733,  // green
    0x882255,  // wine
    0x44AA99,  // teal
    0x888888,  // grey
    0x9999FF,  // lavender
};

double Luminance(Rgb colour) {
    const auto channel = [](std::uint8_t byte) {
        const double value = byte / 255.0;
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.red) + 0.7152 * channel(colour.green) + 0.0722 * channel(colour.blue);
}

// Each channel scaled by the factor; a channel pushed past full spills into
// the others so a light colour whitens instead of changing hue.
Rgb Scaled(Rgb colour, double factor) {
    double channels[] = {colour.red * factor, colour.green * factor, colour.blue * factor};
    const double spill = std::max(0.0, *std::max_element(std::begin(channels), std::end(channels)) - 255);
    Rgb out = colour;
    std::uint8_t* bytes[] = {&out.red, &out.green, &out.blue};
    for (int i = 0; i < 3; ++i) {
        *bytes[i] = static_cast<std::uint8_t>(std::clamp(std::lround(channels[i] + spill), 0L, 255L));
    }
    return out;
}

}  // namespace

double ContrastRatio(Rgb a, Rgb b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool IsDarkColour(Rgb colour) {
    const int high = std::max({colour.red, colour.green, colour.blue});
    const int low = std::min({colour.red, colour.green, colour.blue});
    return (high + low) / 2 < 128;
}

Rgb SeriesColour(std::size_t index, Rgb background) {
    Rgb colour = RgbOf(kHues[index % kHues.size()]);
    const bool dark = IsDarkColour(background);
    // Lines of 2 px and markers need 3:1 to be seen; a step of 10 % keeps the hue.
    for (int step = 0; step < 40 && ContrastRatio(colour, background) < 3; ++step) {
        colour = Scaled(colour, dark ? 1.1 : 1 / 1.1);
    }
    return colour;
}

Dash DashOf(std::size_t dashedIndex) {
    constexpr Dash kDashes[] = {Dash::Dashes, Dash::Dots, Dash::DashDot, Dash::DashDotDot};
    return kDashes[dashedIndex % std::size(kDashes)];
}

}  // namespace calc
