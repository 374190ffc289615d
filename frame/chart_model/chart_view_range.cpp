// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/chart_model/chart_view_range.h"

#include <algorithm>
#include <cmath>

namespace calc {
namespace {

// A range narrower than this cannot be told apart on screen; a wider one than
// this has no battle worth seeing.
constexpr double kNarrowest = 1e-9;
constexpr double kWidest = 1e15;

ChartRange Kept(ChartRange range, bool timeAxis) {
    double width = std::clamp(range.to - range.from, kNarrowest, kWidest);
    if (!std::isfinite(width)) {
        width = kWidest;
    }
    if (timeAxis && range.from < 0) {
        range.from = 0;  // time starts at 0: the range slides right, keeping its width
    }
    return {range.from, range.from + width};
}

// The range in decades (log10 of its ends), and back. A log axis starts above 0.
ChartRange Decades(ChartRange range) {
    return {std::log10(std::max(range.from, kNarrowest)), std::log10(std::max(range.to, 2 * kNarrowest))};
}
ChartRange FromDecades(ChartRange decades) {
    return {std::pow(10.0, decades.from), std::pow(10.0, std::min(decades.to, std::log10(kWidest)))};
}

}  // namespace

ChartRange ZoomedRange(ChartRange range, double fraction, double factor, bool timeAxis, bool logarithmic) {
    if (logarithmic) {
        return FromDecades(ZoomedRange(Decades(range), fraction, factor, false, false));
    }
    const double width = range.to - range.from;
    const double at = range.from + width * fraction;
    const double from = at - width * fraction * factor;
    return Kept({from, from + width * factor}, timeAxis);
}

ChartRange PannedRange(ChartRange range, double fraction, bool timeAxis, bool logarithmic) {
    if (logarithmic) {
        return FromDecades(PannedRange(Decades(range), fraction, false, false));
    }
    const double shift = (range.to - range.from) * fraction;
    return Kept({range.from + shift, range.to + shift}, timeAxis);
}

ChartRange SelectedRange(ChartRange range, double fromFraction, double toFraction, bool timeAxis) {
    const double width = range.to - range.from;
    const double low = std::min(fromFraction, toFraction);
    const double high = std::max(fromFraction, toFraction);
    return Kept({range.from + width * low, range.from + width * high}, timeAxis);
}

}  // namespace calc
