// SPDX-License-Identifier: GPL-3.0-or-later
// The chart's picture painted with GDI+ (antialiased lines, areas, rings and
// texts in the view's font), on a window or into a PNG encoded through WIC.
#pragma once

#include <windows.h>

#include <memory>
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

// Paints pictures in one font: its texts measured as GDI+ draws them.
class ChartPainter {
public:
    explicit ChartPainter(const ChartFont& font);
    ~ChartPainter();

    const ChartFont& Font() const { return font_; }
    // The style a picture is laid out in for this painter.
    PictureStyle Style(bool dark) const;
    // Paints the picture at the device context's origin.
    void Paint(HDC dc, const ChartPicture& picture) const;
    // The picture as PNG bytes, encoded through WIC; empty when it cannot be.
    std::string Png(const ChartPicture& picture) const;

private:
    struct Resources;
    ChartFont font_;
    std::shared_ptr<Resources> resources_;
};

}  // namespace calc
