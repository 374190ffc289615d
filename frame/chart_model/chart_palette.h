// SPDX-License-Identifier: GPL-3.0-or-later
// The colours and dashes of a chart's series. Thirteen hues, the first seven
// Okabe and Ito's set that colour-blind readers tell apart, then tones from
// Tol's sets; each is darkened on a light plot or lightened on a dark one until
// it stands out from the background. Dashed lines also differ by dash.
#pragma once

#include <cstddef>
#include <cstdint>

namespace calc {

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t alpha = 255;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// 0xRRGGBB, opaque.
constexpr Rgb RgbOf(std::uint32_t hex) {
    return {static_cast<std::uint8_t>(hex >> 16), static_cast<std::uint8_t>(hex >> 8), static_cast<std::uint8_t>(hex), 255};
}

inline constexpr std::size_t kSeriesColours = 13;

// The colour of the index-th series on this background; distinct for every
// index below kSeriesColours, with a contrast of at least 3:1 to the background.
Rgb SeriesColour(std::size_t index, Rgb background);

enum class Dash { Solid, Dashes, Dots, DashDot, DashDotDot };

// The dash of the index-th dashed line: dashes, dots, dash-dot, ...
Dash DashOf(std::size_t dashedIndex);

// WCAG 2 contrast ratio, 1 to 21.
double ContrastRatio(Rgb a, Rgb b);

// Perceived lightness below the middle: a dark theme.
bool IsDarkColour(Rgb colour);

}  // namespace calc
