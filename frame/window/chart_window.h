// SPDX-License-Identifier: GPL-3.0-or-later
// The chart window every program with a chart shares, and its offscreen render.
// A program describes its chart as plain data (frame/chart_model) from the
// form's texts; the core lays it out as a picture, which this window paints,
// samples again on zoom and pan, and exports as PNG, SVG or CSV.
#pragma once

#include <QString>
#include <QWidget>

#include <string>
#include <utility>

#include "frame/chart_model/chart_model.h"
#include "frame/window/chart_provider.h"

namespace calc {

class ChartCanvas;

// Writes the chart of the form to FILE.png, FILE.svg or FILE.csv; an error text, empty on success.
std::string RenderChartFile(const ChartDefinition& definition, const TForm& form, const std::string& path);

// A ChartProvider made of a definition.
class DefinedChartProvider : public ChartProvider {
public:
    explicit DefinedChartProvider(ChartDefinition definition) : definition_(std::move(definition)) {}
    void Show(CalculatorMainWindow& window) const override;
    std::string Render(const TForm& form, const std::string& path) const override;

private:
    ChartDefinition definition_;
};

class ChartWindow : public QWidget {
    Q_OBJECT

public:
    ChartWindow(CalculatorMainWindow& owner, const ChartDefinition& definition);

    const ChartModel& Model() const { return model_; }
    ChartCanvas* Canvas() const { return canvas_; }
    // Draws the chart again for the request, e.g. after a calculation.
    void Redraw(const ChartRequest& request);
    const ChartRequest& Request() const { return request_; }
    // Writes the chart as shown to FILE.png, FILE.svg or its data to FILE.csv.
    std::string Export(const std::string& path) const;
    // Asks for the file (filter "PNG image (*.png)"), then exports; failures go to the error box.
    void ExportWithDialog(const QString& filter);

private:
    void BuildToolBar();
    void Rebuild();

    CalculatorMainWindow& owner_;
    ChartDefinition definition_;
    ChartRequest request_;
    ChartModel model_;
    ChartCanvas* canvas_ = nullptr;
    QString exportFolder_;  // where the last export went; the next one proposes it
};

}  // namespace calc
