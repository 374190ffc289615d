// SPDX-License-Identifier: GPL-3.0-or-later
// A chart window's state and decisions, free of any toolkit: what the user asked
// to see (range, logarithmic time, the second view), the model and picture for
// it at the view's size, what a key, the wheel or a drag across the plot does,
// the hover text, and where the next export goes. A view routes its events here
// and paints Picture().
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "frame/chart_model/chart_actions.h"
#include "frame/chart_model/chart_model.h"
#include "frame/chart_model/chart_picture.h"

namespace calc {

class ChartViewState {
public:
    // The form is read at every rebuild and must outlive the state.
    ChartViewState(ChartDefinition definition, const TForm& form);

    const ChartDefinition& Definition() const { return definition_; }
    const ChartRequest& Request() const { return request_; }
    const ChartModel& Model() const { return model_; }
    const ChartPicture& Picture() const { return picture_; }

    // The view's size and text style (its font, light or dark): lays the picture out again.
    void SetSize(double width, double height);
    void SetStyle(PictureStyle style);

    // New texts or a calculation: the chart of the form at its default range.
    void Recalculated();
    // Draws the chart for the request.
    void Redraw(const ChartRequest& request);

    // A tool bar button or key; false when the action is the view's own
    // (export, close). A toggle flips.
    bool Do(ChartAction action);
    void SetLogarithmic(bool on);
    void SetAlternate(bool on);
    // The wheel at a pixel column: towards the user zooms out.
    void Wheel(double pixelX, bool away);

    // A drag across the plot selects the range to zoom to; a click selects none.
    void BeginDrag(double pixelX);
    void DragTo(double pixelX);
    void EndDrag(double pixelX);
    // The drag ends without a zoom (the view lost the mouse).
    void CancelDrag() { dragFrom_.reset(); }
    // The columns the drag spans while it runs.
    std::optional<std::pair<double, double>> DragBand() const;

    // What the chart shows, in words, for a screen reader and a test that sees
    // no pixels: "Cumulative damage over time: time (s) from 0 to 24, logarithmic".
    std::string Summary() const;

    // The curve nearest the point, its value and time there: "Unit 1 damage\n
    // damage: 300\ntime (s): 20"; empty away from every curve.
    std::string HoverText(PicturePoint at) const;

    // Writes the chart as shown: FILE.svg, FILE.csv, or FILE.png with the bytes
    // the view encodes (empty: it could not). An error text, empty on success.
    using PngEncoder = std::function<std::string(const ChartPicture&)>;
    std::string Export(const std::string& path, const PngEncoder& png) const;
    // The name an export dialog proposes: the document's (else the program's)
    // with "-chart", in the folder of the last export, else the document's.
    std::string SuggestedExportPath(ChartFileType type, const std::string& documentPath,
                                    std::string_view program) const;
    // An export went to the path: the next one proposes its folder.
    void Exported(const std::string& path);

private:
    void Rebuild();
    void LayOut();
    void ShowRange(ChartRange range);
    double Fraction(double pixelX) const;

    ChartDefinition definition_;
    const TForm& form_;
    ChartRequest request_;
    ChartModel model_;
    ChartPicture picture_;
    double width_ = 820;
    double height_ = 520;
    PictureStyle style_;
    std::optional<double> dragFrom_;  // the pixel column a drag started at
    double dragTo_ = 0;
    std::string exportFolder_;
};

// The file's path with the type's ending added unless it has it (in any case):
// "c" -> "c.png".
std::string WithChartEnding(const std::string& path, ChartFileType type);

}  // namespace calc
