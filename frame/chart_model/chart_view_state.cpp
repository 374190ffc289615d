// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/chart_model/chart_view_state.h"

#include <algorithm>
#include <cmath>

#include "frame/chart_model/chart_file.h"
#include "frame/chart_model/chart_number.h"
#include "frame/chart_model/chart_view_range.h"
#include "frame/chart_model/duration_text.h"

namespace calc {
namespace {

// Pixels a drag must span to zoom: less is a click.
constexpr double kShortestDrag = 4;
// Pixels from a curve that still count as pointing at it.
constexpr double kHoverReach = 12;

// The value the curve holds at x: the last point at or before it.
const ChartPoint* PointAt(const ChartCurve& curve, double x) {
    // The binary search needs the points sorted by x. With points at 0, 10 and 20, x 15 and x 10
    // both give the point at 10, and x -1 gives null. Of several points at the same x the last one
    // wins.
    const auto after = std::upper_bound(curve.points.begin(), curve.points.end(), x,
                                        [](double value, const ChartPoint& point) { return value < point.x; });
    return after == curve.points.begin() ? nullptr : &*(after - 1);
}

// "time (s): 8100000 (94 days)"
std::string XText(const ChartModel& model, double x) {
    std::string text = model.xTitle + ": " + ReadableNumber(x, model.separator);
    const std::string words = model.timeAxis ? DurationInWords(x, model.separator) : std::string();
    return words.empty() ? text : text + " (" + words + ")";
}

// "C:\\sets\\u.battleset" -> {"C:\\sets", "u.battleset"}; a bare name has no folder.
std::pair<std::string, std::string> SplitPath(const std::string& path) {
    // Either kind of slash separates. A file directly under "/" keeps "/" as its folder, because
    // an empty folder would mean that the path had none.
    const std::size_t slash = path.find_last_of("/\\");
    if (slash == std::string::npos) {
        return {{}, path};
    }
    return {path.substr(0, slash == 0 ? 1 : slash), path.substr(slash + 1)};
}

const char* EndingOf(ChartFileType type) {
    switch (type) {
        case ChartFileType::Png: return ".png";
        case ChartFileType::Svg: return ".svg";
        case ChartFileType::Csv: return ".csv";
        case ChartFileType::Unknown: break;
    }
    return "";
}

}  // namespace

// The first model and picture are made here, at the default size and style, so the getters have
// content before the view calls SetSize or SetStyle.
ChartViewState::ChartViewState(ChartDefinition definition, const TForm& form)
    : definition_(std::move(definition)), form_(form) {
    Rebuild();
}

// Only the picture depends on size and style, so the model is kept and the form is not read again.
void ChartViewState::SetSize(double width, double height) {
    width_ = width;
    height_ = height;
    LayOut();
}

void ChartViewState::SetStyle(PictureStyle style) {
    style_ = std::move(style);
    LayOut();
}

// Only the range is dropped; the logarithmic and alternate choices survive. Do uses this for
// ResetZoom too, which therefore also reads the form afresh.
void ChartViewState::Recalculated() {
    request_.x.reset();
    Rebuild();
}

// Replaces the whole request, its range and both toggles included.
void ChartViewState::Redraw(const ChartRequest& request) {
    request_ = request;
    Rebuild();
}

// The model must come first, since LayOut draws from it.
void ChartViewState::Rebuild() {
    model_ = BuildChartModel(definition_, form_, request_);
    LayOut();
}

void ChartViewState::LayOut() { picture_ = DrawChartPicture(model_, request_.logarithmic, width_, height_, style_); }

// The range is kept in the request, so later rebuilds, such as a toggle, still show it until
// Recalculated or Redraw replaces it.
void ChartViewState::ShowRange(ChartRange range) {
    request_.x = range;
    Rebuild();
}

bool ChartViewState::Do(ChartAction action) {
    // Zoom and pan start from the range the model shows, because the request holds none until the
    // user picks one. On a time axis from 0 to 24, ZoomIn gives 6 to 18; ZoomOut gives -12 to 36,
    // which slides to 0 to 48.
    const ChartRange shown = model_.x;
    const bool time = model_.timeAxis;
    const bool log = request_.logarithmic;
    switch (action) {
        case ChartAction::Logarithmic: SetLogarithmic(!log); return true;
        case ChartAction::Alternate: SetAlternate(!request_.alternate); return true;
        case ChartAction::ResetZoom: Recalculated(); return true;
        case ChartAction::PanLeft: ShowRange(PannedRange(shown, -0.1, time, log)); return true;
        case ChartAction::PanRight: ShowRange(PannedRange(shown, 0.1, time, log)); return true;
        case ChartAction::ZoomIn: ShowRange(ZoomedRange(shown, 0.5, 0.5, time, log)); return true;
        case ChartAction::ZoomOut: ShowRange(ZoomedRange(shown, 0.5, 2, time, log)); return true;
        case ChartAction::ExportPng:
        case ChartAction::ExportSvg:
        case ChartAction::ExportCsv:
        case ChartAction::Close: return false;
    }
    return false;
}

// Setting the state it already has costs no rebuild.
void ChartViewState::SetLogarithmic(bool on) {
    if (on != request_.logarithmic) {
        request_.logarithmic = on;
        Rebuild();
    }
}

void ChartViewState::SetAlternate(bool on) {
    if (on != request_.alternate) {
        request_.alternate = on;
        Rebuild();
    }
}

// The value under the pointer stays in place unless the range hits a limit. The factors are
// reciprocal (0.8 x 1.25 = 1), so a step in and a step out at the same column cancel.
void ChartViewState::Wheel(double pixelX, bool away) {
    ShowRange(ZoomedRange(model_.x, Fraction(pixelX), away ? 0.8 : 1.25, model_.timeAxis, request_.logarithmic));
}

// Columns beyond the plot count as its nearer edge, so a drag may end outside it. A plot without
// width gives the middle, which avoids dividing by zero.
double ChartViewState::Fraction(double pixelX) const {
    const PictureRect& plot = picture_.axes.plot;
    return plot.width > 0 ? std::clamp((pixelX - plot.left) / plot.width, 0.0, 1.0) : 0.5;
}

// A set dragFrom_ is what marks a drag as running; dragTo_ means something only then.
void ChartViewState::BeginDrag(double pixelX) {
    dragFrom_ = pixelX;
    dragTo_ = pixelX;
}

void ChartViewState::DragTo(double pixelX) {
    if (dragFrom_) {
        dragTo_ = pixelX;
    }
}

void ChartViewState::EndDrag(double pixelX) {
    if (!dragFrom_) {
        return;
    }
    const double from = Fraction(*dragFrom_);
    const double to = Fraction(pixelX);
    // Reset before the length test, so a mere click ends the drag too.
    dragFrom_.reset();
    const PictureRect& plot = picture_.axes.plot;
    // The span is measured after clamping to the plot: on a plot 700 wide, fractions 0.005 apart
    // are 3.5 pixels, a click.
    if (std::fabs(to - from) * plot.width < kShortestDrag) {
        return;
    }
    if (request_.logarithmic) {
        // The columns' own values: fractions of a log axis are of its decades.
        ShowRange({XValueAt(picture_.axes, plot.left + std::min(from, to) * plot.width),
                   XValueAt(picture_.axes, plot.left + std::max(from, to) * plot.width)});
    } else {
        ShowRange(SelectedRange(model_.x, from, to, model_.timeAxis));
    }
}

std::optional<std::pair<double, double>> ChartViewState::DragBand() const {
    if (!dragFrom_) {
        return std::nullopt;
    }
    // Ordered so that a leftward drag gives the same band. The columns are raw and may lie outside
    // the plot.
    return std::make_pair(std::min(*dragFrom_, dragTo_), std::max(*dragFrom_, dragTo_));
}

std::string ChartViewState::Summary() const {
    if (!model_.error.empty()) {
        return model_.error;
    }
    return model_.title + ": " + model_.xTitle + " from " + ReadableNumber(model_.x.from, model_.separator) + " to " +
           ReadableNumber(model_.x.to, model_.separator) + (request_.logarithmic ? ", logarithmic" : "");
}

// Takes each curve's value at the pointer's x, turns it into a pixel row and keeps the curve with
// the least vertical distance. With a y range of 0 to 400 on a plot 400 high whose bottom is at
// 500, the value 300 lies at row 200.
std::string ChartViewState::HoverText(PicturePoint at) const {
    const PictureRect& plot = picture_.axes.plot;
    if (!plot.Contains(at) || model_.curves.empty()) {
        return {};
    }
    const double x = XValueAt(picture_.axes, at.x);
    const ChartRange& y = picture_.axes.y;
    const ChartCurve* nearest = nullptr;
    const ChartPoint* nearestPoint = nullptr;
    double distance = kHoverReach;
    for (const ChartCurve& curve : model_.curves) {
        const ChartPoint* point = PointAt(curve, x);
        if (point == nullptr) {
            continue;
        }
        const double pixel = plot.Bottom() - (point->y - y.from) / (y.to - y.from) * plot.height;
        // Strictly less: of curves equally near, the first one is named.
        if (std::fabs(pixel - at.y) < distance) {
            distance = std::fabs(pixel - at.y);
            nearest = &curve;
            nearestPoint = point;
        }
    }
    if (nearest == nullptr) {
        return {};
    }
    // The x shown is that of the curve's point, not of the pointer, so it belongs to the value
    // beside it.
    return nearest->name + "\n" + model_.yTitle + ": " + ReadableNumber(nearestPoint->y, model_.separator) + "\n" +
           XText(model_, nearestPoint->x);
}

std::string ChartViewState::Export(const std::string& path, const PngEncoder& png) const {
    // Only PNG needs the view's encoder. Other types are written from the model at the picture's
    // size; a missing encoder counts as empty bytes.
    if (ChartFileTypeOf(path) != ChartFileType::Png) {
        return WriteChartModelFile(model_, request_.logarithmic, path, picture_.width, picture_.height);
    }
    return WriteEncodedChart(path, png ? png(picture_) : std::string());
}

std::string ChartViewState::SuggestedExportPath(ChartFileType type, const std::string& documentPath,
                                                std::string_view program) const {
    std::string stem(program);
    std::string folder = exportFolder_;
    if (!documentPath.empty()) {
        auto [documentFolder, name] = SplitPath(documentPath);
        if (const std::size_t dot = name.rfind('.'); dot != std::string::npos && dot != 0) {
            name.erase(dot);
        }
        stem = name;
        if (folder.empty()) {
            folder = documentFolder;
        }
    }
    const std::string file = stem + "-chart" + EndingOf(type);
    if (folder.empty()) {
        return file;
    }
    // A folder such as "/" already ends in a separator and must not get a second one.
    if (folder.back() == '/' || folder.back() == '\\') {
        return folder + file;
    }
    // The folder's own kind of separator: a Windows path keeps its backslashes.
    const char separator = folder.find('\\') != std::string::npos && folder.find('/') == std::string::npos ? '\\' : '/';
    return folder + separator + file;
}

void ChartViewState::Exported(const std::string& path) {
    // A bare file name clears the folder, so the next proposal falls back to the document's.
    exportFolder_ = SplitPath(path).first;
}

std::string WithChartEnding(const std::string& path, ChartFileType type) {
    // Another type's ending is kept: "c.svg" asked for as PNG becomes "c.svg.png".
    return ChartFileTypeOf(path) == type ? path : path + EndingOf(type);
}

}  // namespace calc
