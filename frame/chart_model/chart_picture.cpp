// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/chart_model/chart_picture.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "frame/chart_model/chart_number.h"
#include "frame/chart_model/chart_ticks.h"
#include "frame/chart_model/curve_thinning.h"
#include "frame/chart_model/duration_text.h"
#include "frame/chart_model/label_placement.h"
#include "frame/chart_model/legend_layout.h"
#include "frame/numbers/numbers.h"

namespace calc {
namespace {

// Turns a chart model into a list of boxes, lines, areas, dots and texts in pixels.
// DrawChartPicture works from the outside in: title, legend and y labels are measured first, and
// what they leave becomes the plot. The axes fixed this way stay in the picture, where XPixelOf
// and XValueAt use them to convert between x values and pixels. Items are appended back to front:
// background, grid, curves, markers, labels, legend. On a log axis the range, ticks and curve
// points are held as log10 of x, while markers and the two converters take plain x.
constexpr double kPadding = 10;
constexpr double kTickLength = 5;
// Used both for the label sizes given to the placement and for the text's offset in its box; the
// two have to agree.
constexpr double kLabelPadding = 2;
// A log axis reaches a little past its range, so a marker at either end shows whole.
constexpr double kLogAir = 0.02;

// Filled by position in ColoursFor, so a new or moved member has to change both lists there.
struct Colours {
    Rgb background, text, grid, minorGrid, axis, backdrop;
};

// The backdrop repeats the background's channels with alpha 215, so what lies under an answer's
// label still shows faintly.
Colours ColoursFor(bool dark) {
    if (dark) {
        return {RgbOf(0x232629), RgbOf(0xE6E6E6), RgbOf(0x45494D), RgbOf(0x33373A), RgbOf(0x9A9A9A),
                Rgb{0x23, 0x26, 0x29, 215}};
    }
    return {RgbOf(0xFFFFFF), RgbOf(0x222222), RgbOf(0xE0E0E0), RgbOf(0xF0F0F0), RgbOf(0x707070),
            Rgb{0xFF, 0xFF, 0xFF, 215}};
}

// The y range that holds every curve and marker within the x range, with some air.
ChartRange YRange(const ChartModel& model) {
    // Starting both ends at 0 keeps 0 in the range: values from 5 to 8 give an axis from 0, not
    // from 5.
    double low = 0;
    double high = 0;
    const auto include = [&](double y) {
        // One infinite or NaN value would otherwise spoil the scale for all curves.
        if (std::isfinite(y)) {
            low = std::min(low, y);
            high = std::max(high, y);
        }
    };
    for (const ChartCurve& curve : model.curves) {
        for (std::size_t i = 0; i < curve.points.size(); ++i) {
            const ChartPoint& point = curve.points[i];
            const bool next = i + 1 < curve.points.size();
            // A point left of the range still counts when the curve runs on into the range from it.
            const bool reaches = point.x >= model.x.from || (next && curve.points[i + 1].x >= model.x.from) ||
                                 (!next && curve.style != CurveStyle::Lines);
            if (reaches && point.x <= model.x.to) {
                include(point.y);
            }
        }
    }
    for (const ChartMarker& marker : model.markers) {
        include(marker.y);
    }
    // No data, or nothing but zeros: a range of no height would make Mapper::Y divide by zero.
    if (high == low) {
        high = low + 1;
    }
    const double air = (high - low) * 0.05;
    // Air goes below only when there are negative values, so other charts stand on 0: 0 to 10
    // becomes 0 to 10.5, and -10 to 10 becomes -11 to 11.
    return {low < 0 ? low - air : low, high + air};
}

// Data to pixels on finished axes. X takes the plain value and applies log10 itself, so ticks and
// curve points that are already in axis units must not go through it. Y is flipped, since pixels
// grow downwards.
struct Mapper {
    PictureAxes axes;
    double X(double value) const { return XPixelOf(axes, value); }
    double Y(double value) const {
        return axes.plot.Bottom() - (value - axes.y.from) / (axes.y.to - axes.y.from) * axes.plot.height;
    }
};

// The points of the polyline inside [from, to] on the axis (log10 of x on a
// log axis), with the line cut exactly where it crosses either edge.
std::vector<ChartPoint> CutToRange(const std::vector<ChartPoint>& points, ChartRange range) {
    std::vector<ChartPoint> out;
    const auto cross = [](const ChartPoint& a, const ChartPoint& b, double x) {
        // Both calls below have a.x strictly less than b.x, so the division is by a positive
        // number.
        const double t = (x - a.x) / (b.x - a.x);
        return ChartPoint{x, a.y + (b.y - a.y) * t};
    };
    for (std::size_t i = 0; i < points.size(); ++i) {
        const ChartPoint& point = points[i];
        const bool inside = point.x >= range.from && point.x <= range.to;
        // Expects x in ascending order. Both edges are tested for each pair, so a segment that
        // spans the range leaves its middle: (0, 0) to (10, 10) cut to 4..6 gives (4, 4) and (6,
        // 6). The strict comparisons leave a point lying exactly on an edge to the inside test, so
        // it is not added twice.
        if (i > 0) {
            const ChartPoint& previous = points[i - 1];
            if (previous.x < range.from && point.x > range.from) {
                out.push_back(cross(previous, point, range.from));
            }
            if (previous.x < range.to && point.x > range.to) {
                out.push_back(cross(previous, point, range.to));
            }
        }
        if (inside) {
            out.push_back(point);
        }
    }
    return out;
}

void AddText(ChartPicture& picture, std::string text, PicturePoint at, const PictureStyle& style, Rgb colour,
             TextAlign align = TextAlign::Left, bool vertical = false, bool bold = false) {
    picture.items.push_back(PictureText{std::move(text), at, style.textSize, colour, align, vertical, bold});
}

// A minor tick has an empty label and gets just a paler grid line, with no tick mark.
struct Tick {
    double value;  // on the axis (log10 on a log axis)
    std::string label;
    bool major = true;
};

std::vector<Tick> LinearTicks(ChartRange range, const TickSpacing& spacing, const std::string& separator) {
    std::vector<Tick> ticks;
    // The small slack absorbs rounding: a quotient of 3.0000000000000004 still starts at step 3
    // instead of 4.
    const double first = std::ceil(range.from / spacing.interval - 1e-9);
    // Each value is computed as k times the interval instead of by repeated adding, so errors do
    // not pile up. The cap of 200 bounds the loop when the interval is tiny against the range.
    for (double k = first; k * spacing.interval <= range.to + spacing.interval * 1e-9 && ticks.size() < 200; ++k) {
        const double value = k * spacing.interval;
        ticks.push_back({value, TickLabel(value, spacing.decimals, separator)});
    }
    return ticks;
}

std::vector<Tick> LogTicks(ChartRange range, const std::string& separator) {
    std::vector<Tick> ticks;
    // Rounding outwards visits the partly shown decades at both ends; the range test below drops
    // what lies outside. A range of 0 to 2 gives ticks at 1, 2, ... 9, 10, 20, ... 90, 100.
    for (int power = static_cast<int>(std::floor(range.from)); power <= static_cast<int>(std::ceil(range.to)); ++power) {
        for (int mantissa = 1; mantissa <= 9; ++mantissa) {
            const double value = std::log10(mantissa) + power;
            if (value >= range.from && value <= range.to) {
                // Powers of ten alone are labelled, with as many decimals as they need: power -2
                // asks for two, for 0.01.
                ticks.push_back({value,
                                 mantissa == 1 ? TickLabel(std::pow(10.0, power), std::max(0, -power), separator) : "",
                                 mantissa == 1});
            }
        }
    }
    return ticks;
}

double WidestLabel(const std::vector<Tick>& ticks, const PictureStyle& style) {
    double widest = 0;
    for (const Tick& tick : ticks) {
        widest = std::max(widest, style.textWidth(tick.label, style.textSize));
    }
    return widest;
}

// Round linear ticks as many as fit side by side in the width.
std::vector<Tick> FittingXTicks(ChartRange range, double width, const std::string& separator,
                                const PictureStyle& style, TickSpacing& spacing) {
    std::vector<Tick> ticks;
    // Starts at one tick per 70 pixels, 10 for a width of 700, and asks for fewer until the labels
    // fit. Each try overwrites spacing, so the caller gets the one that belongs to the returned
    // ticks. If no count fits, the last try is returned.
    for (int count = std::max(2, static_cast<int>(width / 70)); count >= 1; --count) {
        spacing = RoundTickSpacing(range.from, range.to, count);
        ticks = LinearTicks(range, spacing, separator);
        // The 16 pixels are the gap kept between neighbouring labels.
        if (ticks.size() <= 1 || (WidestLabel(ticks, style) + 16) * static_cast<double>(ticks.size()) <= width) {
            break;
        }
    }
    return ticks;
}

// With filled set the sample is a box in the fill colour, otherwise a stroke like the curve's; a
// note has neither.
struct LegendEntry {
    std::string text;
    bool sample = false;
    PictureLine line;  // the sample's stroke
    bool filled = false;
    Rgb fill;
};

// The places are relative to origin and run parallel to entries, so both vectors must have the
// same order and length.
void AddLegend(ChartPicture& picture, const std::vector<LegendEntry>& entries, const std::vector<LegendPlace>& places,
               PicturePoint origin, const PictureStyle& style, Rgb textColour) {
    const double lineHeight = style.textSize * 1.3;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const LegendEntry& entry = entries[i];
        const LegendPlace& place = places[i];
        const PictureRect sample{origin.x + place.sample.left, origin.y + place.sample.top, place.sample.width,
                                 place.sample.height};
        if (entry.filled) {
            picture.items.push_back(PictureBox{sample, entry.fill});
        } else if (entry.sample) {
            // A copy, because the sample needs its own points and must not be clipped:
            // PictureCurves would otherwise report it as a curve.
            PictureLine line = entry.line;
            line.clipped = false;
            const double middle = sample.top + sample.height / 2;
            line.points = {{sample.left, middle}, {sample.Right(), middle}};
            picture.items.push_back(std::move(line));
        }
        const PictureRect text{origin.x + place.text.left, origin.y + place.text.top, place.text.width, place.text.height};
        for (std::size_t l = 0; l < place.lines.size(); ++l) {
            AddText(picture, place.lines[l], {text.left, text.top + lineHeight * static_cast<double>(l) + style.textSize},
                    style, textColour);
        }
        picture.legendTexts.push_back(text);
    }
}

}  // namespace

// Estimates a width without a font, at 0.56 of the text size per character: ten characters at size
// 12 come to 67.2.
double AverageTextWidth(std::string_view text, double size) {
    std::size_t characters = 0;
    for (const char c : text) {
        characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;  // UTF-8: count lead bytes only
    }
    return 0.56 * size * static_cast<double>(characters);
}

// Curves are told from other lines by the clipped flag, which DrawChartPicture sets on each curve
// and AddLegend clears on the samples.
std::vector<const PictureLine*> PictureCurves(const ChartPicture& picture) {
    std::vector<const PictureLine*> curves = PictureItemsOf<PictureLine>(picture);
    std::erase_if(curves, [](const PictureLine* line) { return !line->clipped; });
    return curves;
}

// On a log axis axes.x holds exponents, so the value is converted first and must be above 0: with
// a range of 0 to 2, the value 10 lands in the middle.
double XPixelOf(const PictureAxes& axes, double value) {
    const double at = axes.logarithmic ? std::log10(value) : value;
    return axes.plot.left + (at - axes.x.from) / (axes.x.to - axes.x.from) * axes.plot.width;
}

// The inverse of XPixelOf. A pixel outside the plot is not clamped but gives a value beyond the
// range.
double XValueAt(const PictureAxes& axes, double pixel) {
    const double at = axes.x.from + (pixel - axes.plot.left) / axes.plot.width * (axes.x.to - axes.x.from);
    return axes.logarithmic ? std::pow(10.0, at) : at;
}

ChartPicture DrawChartPicture(const ChartModel& model, bool logarithmic, double width, double height,
                              const PictureStyle& style) {
    const Colours colours = ColoursFor(style.dark);
    const double lineHeight = style.textSize * 1.3;
    ChartPicture picture;
    picture.width = width;
    picture.height = height;
    picture.background = colours.background;
    picture.items.push_back(PictureBox{{0, 0, width, height}, colours.background});

    // The title, wrapped when long (an error text can be).
    const std::vector<std::string> title =
        WrapText(model.error.empty() ? model.title : model.error, width - 2 * kPadding, style.textSize, style.textWidth);
    for (std::size_t l = 0; l < title.size(); ++l) {
        AddText(picture, title[l], {width / 2, kPadding + style.textSize + lineHeight * static_cast<double>(l)}, style,
                colours.text, TextAlign::Centre, false, true);
    }
    const double top = kPadding + lineHeight * static_cast<double>(title.size()) + kPadding;

    // The legend's height decides the plot's bottom.
    std::vector<Rgb> curveColours;
    std::vector<LegendEntry> legend;
    std::size_t dashed = 0;
    // An error leaves the legend and curveColours empty, so later code may index them by curve
    // only when there is no error.
    if (model.error.empty()) {
        // Curves go in before the notes, so legend[i] belongs to curve i; the drawing loop relies
        // on this when it reads the dash.
        for (std::size_t i = 0; i < model.curves.size(); ++i) {
            const ChartCurve& curve = model.curves[i];
            curveColours.push_back(SeriesColour(i, colours.background));
            LegendEntry entry{curve.name, true, {}, curve.style == CurveStyle::Stacked, curveColours.back()};
            entry.line.colour = curveColours.back();
            entry.line.width = curve.style == CurveStyle::Stacked ? 1 : 2;
            // The counter advances for dashed curves alone: solid, dashed, dashed gives Solid,
            // Dashes, Dots.
            entry.line.dash = curve.dashed ? DashOf(dashed++) : Dash::Solid;
            if (entry.filled) {
                entry.fill.alpha = 170;
            }
            legend.push_back(std::move(entry));
        }
        for (const std::string& note : model.notes) {
            LegendEntry entry;
            entry.text = note;
            legend.push_back(std::move(entry));
        }
    }
    std::vector<std::string> legendTexts;
    std::vector<bool> withSample;
    for (const LegendEntry& entry : legend) {
        legendTexts.push_back(entry.text);
        withSample.push_back(entry.sample);
    }
    // Filled in by LayOutLegend, so the layout has to run before bottom is computed.
    double legendHeight = 0;
    const std::vector<LegendPlace> legendPlaces =
        LayOutLegend(legendTexts, withSample, width - 2 * kPadding, style, legendHeight);
    // From below: the outer padding, the legend with its gap, two text rows for the tick labels
    // and the x title, and the tick marks.
    const double bottom = height - kPadding - legendHeight - (legend.empty() ? 0 : kPadding) - 2 * lineHeight -
                          kTickLength;

    // The y axis: its labels' width decides the plot's left.
    const ChartRange yData = YRange(model);
    // About one step per 45 pixels, so 450 pixels ask for 10; a picture too low for that still
    // asks for 2.
    const int yCount = std::max(2, static_cast<int>((bottom - top) / 45));
    const TickSpacing ySpacing = RoundTickSpacing(yData.from, yData.to, yCount);
    // Widened to whole steps so that the plot's top and bottom fall on ticks: 0 to 10.5 with a
    // step of 2 becomes 0 to 12.
    const ChartRange y{std::floor(yData.from / ySpacing.interval) * ySpacing.interval,
                       std::ceil(yData.to / ySpacing.interval) * ySpacing.interval};
    const std::vector<Tick> yTicks = LinearTicks(y, ySpacing, model.separator);
    // From the left: padding, one row for the vertical y title, the widest label, the tick mark
    // and a small gap.
    const double left = kPadding + lineHeight + WidestLabel(yTicks, style) + kTickLength + 4;
    // Room on the right for half the last x label.
    const double right = width - kPadding - style.textSize * 2;

    PictureAxes& axes = picture.axes;
    // At least 10 pixels each way, so a very small picture gives no negative size and XValueAt
    // does not divide by zero.
    axes.plot = {left, top, std::max(right - left, 10.0), std::max(bottom - top, 10.0)};
    axes.y = y;
    axes.logarithmic = logarithmic;
    if (logarithmic) {
        // The lower limits keep log10 away from 0 and negative numbers. A range of 0 to 100 runs
        // from log10(0.5), about -0.301, to 2, and with air from about -0.347 to 2.046.
        const double from = std::log10(std::max(model.x.from, 0.5));
        const double to = std::log10(std::max(model.x.to, 1.0));
        const double air = (to - from) * kLogAir;
        axes.x = {from - air, to + air};
    } else {
        axes.x = model.x;
    }
    // An empty or reversed range becomes one unit wide, 5 to 5 turning into 5 to 6, because pixels
    // are found by dividing by this width. The negated test also catches a NaN upper end.
    if (!(axes.x.to > axes.x.from)) {
        axes.x.to = axes.x.from + 1;
    }
    // Holds a copy of the axes, so they must be final here.
    const Mapper map{axes};
    const PictureRect& plot = axes.plot;

    // Grid, ticks and their labels.
    TickSpacing xSpacing;
    // Only FittingXTicks sets xSpacing, so its interval may be used on a linear axis alone.
    const std::vector<Tick> xTicks = logarithmic ? LogTicks(axes.x, model.separator)
                                                 : FittingXTicks(axes.x, plot.width, model.separator, style, xSpacing);
    for (const Tick& tick : xTicks) {
        // The tick's value is already in axis units; map.X would take its logarithm a second time.
        const double x = plot.left + (tick.value - axes.x.from) / (axes.x.to - axes.x.from) * plot.width;
        picture.items.push_back(
            PictureLine{{{x, plot.top}, {x, plot.Bottom()}}, tick.major ? colours.grid : colours.minorGrid, 1});
        if (tick.major) {
            picture.items.push_back(PictureLine{{{x, plot.Bottom()}, {x, plot.Bottom() + kTickLength}}, colours.axis, 1});
            AddText(picture, tick.label, {x, plot.Bottom() + kTickLength + style.textSize}, style, colours.text,
                    TextAlign::Centre);
        }
    }
    for (const Tick& tick : yTicks) {
        // The y axis stays linear even when x is logarithmic.
        const double pixel = map.Y(tick.value);
        picture.items.push_back(PictureLine{{{plot.left, pixel}, {plot.Right(), pixel}}, colours.grid, 1});
        picture.items.push_back(PictureLine{{{plot.left - kTickLength, pixel}, {plot.left, pixel}}, colours.axis, 1});
        AddText(picture, tick.label, {plot.left - kTickLength - 3, pixel + style.textSize * 0.35}, style, colours.text,
                TextAlign::Right);
    }
    std::string xTitle = model.xTitle;
    // Seconds by the million mean little: say what a tick step is in days or years.
    if (!logarithmic && model.timeAxis) {
        // No words leave the title as it is. A step of 86400 adds ", a step of 86 400 s is " and
        // the words.
        if (const std::string words = DurationInWords(xSpacing.interval, model.separator); !words.empty()) {
            xTitle += ", a step of " + GroupDigits(FormatNumber(xSpacing.interval, model.separator)) + " s is " + words;
        }
    }
    AddText(picture, xTitle, {plot.left + plot.width / 2, plot.Bottom() + kTickLength + lineHeight + style.textSize},
            style, colours.text, TextAlign::Centre);
    AddText(picture, model.yTitle, {kPadding + style.textSize, plot.top + plot.height / 2}, style, colours.text,
            TextAlign::Centre, true);

    // The curves, thinned to what the plot's columns can show and cut at its edges.
    std::vector<std::vector<PicturePoint>> drawnCurves;
    std::vector<PicturePoint> below;  // the top of the previous stacked curve
    const auto columns = static_cast<std::size_t>(std::max(100.0, plot.width));
    for (std::size_t index = 0; index < model.curves.size() && model.error.empty(); ++index) {
        const ChartCurve& curve = model.curves[index];
        std::vector<ChartPoint> points = DrawnPoints(curve);
        if (logarithmic) {
            // These have no logarithm. Dropping them after DrawnPoints keeps the corner: of steps
            // through (0, 1) and (5, 3), the point (5, 1) remains although (0, 1) goes. The
            // negated test drops NaN as well.
            std::erase_if(points, [](const ChartPoint& point) { return !(point.x > 0); });
            for (ChartPoint& point : points) {
                point.x = std::log10(point.x);
            }
        }
        std::vector<ChartPoint> thinned;
        // Runs on axis units, after log10, so that its columns match those of the plot; it yields
        // indexes into points.
        for (const std::size_t i : PointsToDraw(points, axes.x, columns)) {
            thinned.push_back(points[i]);
        }
        std::vector<PicturePoint> pixels;
        for (const ChartPoint& point : CutToRange(thinned, axes.x)) {
            pixels.push_back({plot.left + (point.x - axes.x.from) / (axes.x.to - axes.x.from) * plot.width,
                              map.Y(point.y)});
        }
        // The outline runs along the curve from left to right and then back along the previous
        // stacked curve, or along y = 0 for the first, so it closes without crossing itself.
        // Stacked curves therefore have to come in order from bottom to top.
        if (curve.style == CurveStyle::Stacked && !pixels.empty()) {
            std::vector<PicturePoint> area = pixels;
            if (below.empty()) {
                area.push_back({pixels.back().x, map.Y(0)});
                area.push_back({pixels.front().x, map.Y(0)});
            } else {
                area.insert(area.end(), below.rbegin(), below.rend());
            }
            Rgb fill = curveColours[index];
            fill.alpha = 170;
            picture.items.push_back(PictureArea{std::move(area), fill});
            // Copied while pixels is still whole; it is moved away at the end of the loop.
            below = pixels;
        }
        PictureLine line{pixels, curveColours[index], curve.style == CurveStyle::Stacked ? 1.0 : 2.0, Dash::Solid, true};
        // Taken from the legend entry, so curve and sample share a dash without counting the
        // dashed curves again.
        line.dash = legend[index].line.dash;
        picture.items.push_back(std::move(line));
        // A curve of one point (a spread of one damage value) draws no line: show the point.
        if (pixels.size() == 1) {
            picture.items.push_back(PictureDot{pixels.front(), 3, curveColours[index], true});
        }
        drawnCurves.push_back(std::move(pixels));
    }
    // The axes' lines over the curves' ends.
    picture.items.push_back(PictureLine{{{plot.left, plot.top}, {plot.left, plot.Bottom()}, {plot.Right(), plot.Bottom()}},
                                        colours.axis, 1});

    // The answers: a dot on the curve, its label where it hides no curve.
    std::vector<PicturePoint> anchors;
    // Sizes held as points: x is the width, y the height.
    std::vector<PicturePoint> sizes;
    // Grows in step with anchors and sizes, after the skips, so index i means the same marker in
    // all three and in answerLabels.
    std::vector<const ChartMarker*> shown;
    for (const ChartMarker& marker : model.markers) {
        if (!model.error.empty() || (logarithmic && !(marker.x > 0))) {
            continue;
        }
        const PicturePoint at{map.X(marker.x), map.Y(marker.y)};
        // One pixel of slack keeps a marker at the very end of the range from being lost to
        // rounding.
        if (at.x < plot.left - 1 || at.x > plot.Right() + 1) {
            continue;
        }
        // A marker that names no curve holds the largest index, fails this test and takes the text
        // colour.
        const Rgb colour = marker.curve < curveColours.size() ? curveColours[marker.curve] : colours.text;
        picture.items.push_back(PictureDot{at, 5.5, colour, marker.filled});
        anchors.push_back(at);
        sizes.push_back({style.textWidth(marker.label, style.textSize) + 2 * kLabelPadding, lineHeight + 2 * kLabelPadding});
        shown.push_back(&marker);
    }
    // Placed in one call after the loops, when all anchors and the drawn curves in pixels are
    // known.
    picture.answerLabels = PlaceAnswerLabels(anchors, sizes, plot, drawnCurves);
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const PictureRect& rect = picture.answerLabels[i];
        // Added before its text, so the box covers the curves but not the label.
        picture.items.push_back(PictureBox{rect, colours.backdrop});
        AddText(picture, shown[i]->label, {rect.left + kLabelPadding, rect.top + kLabelPadding + style.textSize}, style,
                colours.text);
    }

    // The origin mirrors the calculation of bottom: the legend ends one padding above the
    // picture's lower edge.
    AddLegend(picture, legend, legendPlaces, {kPadding, height - kPadding - legendHeight}, style, colours.text);
    return picture;
}

}  // namespace calc
