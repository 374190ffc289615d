// SPDX-License-Identifier: GPL-3.0-or-later
// The core's colours as Qt paints them.
#pragma once

#include <QColor>

#include "frame/chart_model/chart_palette.h"

namespace calc {

inline QColor ToQColor(Rgb colour) { return {colour.red, colour.green, colour.blue, colour.alpha}; }

}  // namespace calc
