// SPDX-License-Identifier: GPL-3.0-or-later
// A chart laid out for a size: every line, area, marker and text in pixels,
// in the order they are painted. Each view (and the SVG writer) paints this
// one picture, so a chart looks the same in every window and file; only the
// width of a text comes from whoever draws it.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "frame/chart_model/chart_geometry.h"
#include "frame/chart_model/chart_model.h"
#include "frame/chart_model/chart_palette.h"

namespace calc {

// A line through the points; clipped to the plot when `clipped`.
struct PictureLine {
    std::vector<PicturePoint> points;
    Rgb colour;
    double width = 1;
    Dash dash = Dash::Solid;
    bool clipped = false;
};

// A filled area (a stacked curve); clipped to the plot.
struct PictureArea {
    std::vector<PicturePoint> points;
    Rgb fill;
};

struct PictureBox {
    PictureRect rect;
    Rgb fill;
};

struct PictureDot {
    PicturePoint centre;
    double radius = 5;
    Rgb colour;
    bool filled = true;  // false: a ring
};

enum class TextAlign { Left, Centre, Right };

// One line of text; `at` is where its baseline starts, is centred or ends.
struct PictureText {
    std::string text;
    PicturePoint at;
    double size = 12;  // pixels
    Rgb colour;
    TextAlign align = TextAlign::Left;
    bool vertical = false;  // turned a quarter left, reading upwards (the y axis title)
    bool bold = false;
};

using PictureItem = std::variant<PictureLine, PictureArea, PictureBox, PictureDot, PictureText>;

// Where the axes put values: the plot and the ranges it spans.
struct PictureAxes {
    PictureRect plot;
    ChartRange x{0, 1};  // the axis' own ends (log10 of them on a log axis)
    ChartRange y{0, 1};
    bool logarithmic = false;
};

struct ChartPicture {
    double width = 0;
    double height = 0;
    Rgb background;
    PictureAxes axes;
    std::vector<PictureItem> items;
    // For tests and hit tests: the legend's and the answer labels' rectangles.
    std::vector<PictureRect> legendTexts;
    std::vector<PictureRect> answerLabels;
};

// The items of one kind, in painting order: PictureItemsOf<PictureText>(picture).
template <typename Item>
std::vector<const Item*> PictureItemsOf(const ChartPicture& picture) {
    std::vector<const Item*> found;
    for (const PictureItem& item : picture.items) {
        if (const auto* typed = std::get_if<Item>(&item)) {
            found.push_back(typed);
        }
    }
    return found;
}

// The curves' lines: those clipped to the plot.
std::vector<const PictureLine*> PictureCurves(const ChartPicture& picture);

// The width of a text at a size in pixels, as the one who draws it measures.
using TextWidth = std::function<double(std::string_view text, double size)>;

// A rule for drawing without a font at hand (the SVG file): every character
// takes 0.56 of the size. Reproducible on any machine.
double AverageTextWidth(std::string_view text, double size);

struct PictureStyle {
    double textSize = 12;
    TextWidth textWidth = AverageTextWidth;
    bool dark = false;
};

// The chart of the model at this size. `logarithmic` as asked of the model.
ChartPicture DrawChartPicture(const ChartModel& model, bool logarithmic, double width, double height,
                              const PictureStyle& style);

// The x value under a pixel column, and the column of a value.
double XValueAt(const PictureAxes& axes, double pixel);
double XPixelOf(const PictureAxes& axes, double value);

}  // namespace calc
