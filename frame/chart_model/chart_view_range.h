// SPDX-License-Identifier: GPL-3.0-or-later
// Zoom and pan of a chart's x range, the same in every view. A time axis never
// runs below 0, whether zoomed out or panned left. On a logarithmic axis the
// fractions are of the decades shown, as the eye sees them.
#pragma once

#include "frame/chart_model/chart_model.h"

namespace calc {

// The range scaled by `factor` (0.5 zooms in twice) around the point at
// `fraction` of its width (0 left edge, 1 right edge).
ChartRange ZoomedRange(ChartRange range, double fraction, double factor, bool timeAxis, bool logarithmic = false);

// The range moved by `fraction` of its width (negative: to the left).
ChartRange PannedRange(ChartRange range, double fraction, bool timeAxis, bool logarithmic = false);

// The range between two fractions of it, as a drag across the plot selects.
ChartRange SelectedRange(ChartRange range, double fromFraction, double toFraction, bool timeAxis);

}  // namespace calc
