// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/window/chart_palette.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace calc {
namespace {

constexpr std::array<QRgb, kSeriesColours> kHues = {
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

double Luminance(const QColor& colour) {
    const auto channel = [](double value) {
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) + 0.0722 * channel(colour.blueF());
}

}  // namespace

double ContrastRatio(const QColor& a, const QColor& b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor SeriesColour(std::size_t index, const QColor& background) {
    QColor colour(kHues[index % kHues.size()]);
    const bool dark = background.lightness() < 128;
    // Lines of 2 px and markers need 3:1 to be seen; a step of 10 % keeps the hue.
    for (int step = 0; step < 40 && ContrastRatio(colour, background) < 3; ++step) {
        colour = dark ? colour.lighter(110) : colour.darker(110);
    }
    return colour;
}

Qt::PenStyle DashOf(std::size_t dashedIndex) {
    constexpr Qt::PenStyle kDashes[] = {Qt::DashLine, Qt::DotLine, Qt::DashDotLine, Qt::DashDotDotLine};
    return kDashes[dashedIndex % std::size(kDashes)];
}

}  // namespace calc
