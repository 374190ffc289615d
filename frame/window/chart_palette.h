// SPDX-License-Identifier: GPL-3.0-or-later
// The colours and dashes of a chart's series. Thirteen hues, the first seven
// Okabe and Ito's set that colour-blind readers tell apart, then tones from
// Tol's sets; each is darkened on a light plot or lightened on a dark one until
// it stands out from the background. Dashed lines also differ by dash.
#pragma once

#include <QColor>
#include <QPen>

#include <cstddef>

namespace calc {

inline constexpr std::size_t kSeriesColours = 13;

// The colour of the index-th series on this background; distinct for every
// index below kSeriesColours, with a contrast of at least 3:1 to the background.
QColor SeriesColour(std::size_t index, const QColor& background);

// The dash of the index-th dashed line: dashes, dots, dash-dot, ...
Qt::PenStyle DashOf(std::size_t dashedIndex);

// WCAG 2 contrast ratio, 1 to 21.
double ContrastRatio(const QColor& a, const QColor& b);

}  // namespace calc
