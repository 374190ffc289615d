// SPDX-License-Identifier: GPL-3.0-or-later
// The chart's picture painted with GDI+ (antialiased lines, areas, rings and
// texts in the view's font), on a window or into a PNG encoded through WIC.
#pragma once

#include <windows.h>

#include <string>

#include "frame/chart_model/chart_picture.h"

namespace calc {

// The font the chart's texts are drawn in (the view's) and its size in pixels.
struct ChartFont {
    LOGFONTW font = {};
    double size = 12;
};

// The view's font at a DPI: the system's message font.
ChartFont ViewChartFont(UINT dpi);

// Texts measured as GDI+ draws them in the font.
PictureStyle GdiplusPictureStyle(const ChartFont& font, bool dark);

// Paints the picture at the device context's origin.
void PaintChartPicture(HDC dc, const ChartPicture& picture, const ChartFont& font);

// The picture as PNG bytes; empty when it cannot be drawn or encoded.
std::string ChartPng(const ChartPicture& picture, const ChartFont& font);

}  // namespace calc
