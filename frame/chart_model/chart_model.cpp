// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/chart_model/chart_model.h"

#include "frame/files/csv_writer.h"
#include "frame/numbers/fpu.h"
#include "frame/numbers/numbers.h"

namespace calc {

// Turns a program's chart definition into plain data, and that data into drawable points or CSV
// rows. BuildChartModel runs the definition's build callback and turns an exception from it into a
// model that carries the error text. ChartCsv lists curves through DrawnPoints, so a step curve's
// rows include the corners of its jumps.
ChartModel BuildChartModel(const ChartDefinition& definition, const TForm& form, const ChartRequest& request) {
    UseExtendedPrecision();  // a view may call this from a thread that started at a lower precision
    try {
        ChartModel model = definition.build(form, request);
        model.separator = form.Settings().decimalSeparator;
        return model;
    } catch (...) {
        ChartModel model;
        // Has to run inside the handler, where there still is a current exception.
        model.error = ErrorTextOfCurrentException();
        model.separator = form.Settings().decimalSeparator;
        return model;
    }
}

std::vector<ChartPoint> DrawnPoints(const ChartCurve& curve) {
    std::vector<ChartPoint> points;
    // A step curve gains at most one corner per point, so twice the size is enough.
    points.reserve(curve.style == CurveStyle::Lines ? curve.points.size() : 2 * curve.points.size());
    for (const ChartPoint& point : curve.points) {
        // A step holds the previous value up to the point, then jumps.
        if (curve.style != CurveStyle::Lines && !points.empty() && points.back().y != point.y) {
            // Steps through (0, 1) and (5, 3) give (0, 1), (5, 1), (5, 3); equal neighbours need
            // no corner.
            points.push_back({point.x, points.back().y});
        }
        points.push_back(point);
    }
    return points;
}

std::string ChartCsv(const ChartModel& model) {
    CsvStyle style;
    style.delimiter = model.separator == "," ? ';' : ',';
    const auto number = [&](double value) { return FormatNumber(value, model.separator); };
    std::string out;
    AppendCsvRecord(out, std::vector<std::string>{"series", model.xTitle, model.yTitle}, style);
    for (const ChartCurve& curve : model.curves) {
        for (const ChartPoint& point : DrawnPoints(curve)) {
            AppendCsvRecord(out, std::vector<std::string>{curve.name, number(point.x), number(point.y)}, style);
        }
    }
    for (const ChartMarker& marker : model.markers) {
        AppendCsvRecord(out, std::vector<std::string>{marker.label, number(marker.x), number(marker.y)}, style);
    }
    for (const std::string& note : model.notes) {
        AppendCsvRecord(out, std::vector<std::string>{note, "", ""}, style);
    }
    if (!model.error.empty()) {
        AppendCsvRecord(out, std::vector<std::string>{model.error, "", ""}, style);
    }
    return out;
}

}  // namespace calc
