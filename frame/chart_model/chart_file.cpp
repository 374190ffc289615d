// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/chart_model/chart_file.h"

#include "frame/chart_model/chart_svg.h"
#include "frame/files/atomic_file.h"

namespace calc {

// Turns a chart into file contents chosen by the path's ending and writes them atomically. An
// empty return string means success and any other is the message to show, so callers must check
// it. PNG and unknown endings return before anything is written; bytes encoded elsewhere go
// through WriteEncodedChart instead.
std::string WriteChartModelFile(const ChartModel& model, bool logarithmic, const std::string& path, double width,
                                double height) {
    std::string contents;
    switch (ChartFileTypeOf(path)) {
        case ChartFileType::Csv: contents = ChartCsv(model); break;
        case ChartFileType::Svg:
            // A model with an error passes that error in place of its title. The scale and size
            // arguments matter only here, as CSV ignores them.
            contents = ChartSvg(DrawChartPicture(model, logarithmic, width, height, PictureStyle{}),
                                model.error.empty() ? model.title : model.error);
            break;
        case ChartFileType::Png: return "a PNG chart needs the window layer: '" + path + "'";
        case ChartFileType::Unknown: return "a chart file must end in .png, .svg or .csv: '" + path + "'";
    }
    try {
        WriteFileAtomically(path, contents);
    } catch (const FileWriteError& error) {
        return error.what();
    }
    return {};
}

std::string WriteEncodedChart(const std::string& path, const std::string& bytes) {
    // Empty bytes count as a failed encoding, so an existing file at the path is left alone.
    if (bytes.empty()) {
        return "cannot write the chart to '" + path + "'";
    }
    try {
        WriteFileAtomically(path, bytes);
    } catch (const FileWriteError& error) {
        return error.what();
    }
    return {};
}

std::string WriteChartFile(const ChartDefinition& definition, const TForm& form, const std::string& path) {
    // Uses the linear scale and the fixed file size, and inherits the refusal of PNG paths.
    return WriteChartModelFile(BuildChartModel(definition, form, {}), false, path, kChartFileWidth, kChartFileHeight);
}

}  // namespace calc
