// SPDX-License-Identifier: GPL-3.0-or-later
// The chart window beside a calculator on Windows (View > Chart): a row of
// buttons (exports, the chart's toggles, Reset zoom) over a plot that the
// keyboard, the wheel and a drag zoom and pan. Its state and decisions are the
// core's ChartViewState; this window routes the events and paints the picture.
#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "frame/session/dialog_placement.h"
#include "frame/chart_model/chart_view_state.h"
#include "frame/win32/picture_painter_gdiplus.h"

namespace calc {

// Writes the chart of the form at its default range to FILE.png, painted as the
// window paints it; an error text naming the file, empty on success.
std::string WriteChartPng(const ChartDefinition& definition, const TForm& form, const std::string& path);

class ChartWindow {
public:
    // Created hidden; Show() opens it. `documentPath` names the open input set
    // (empty: none), which an export proposes its name from.
    ChartWindow(HWND owner, const ChartDefinition& definition, const TForm& form, std::string program,
                std::function<std::string()> documentPath);
    ~ChartWindow();
    ChartWindow(const ChartWindow&) = delete;
    ChartWindow& operator=(const ChartWindow&) = delete;

    HWND Handle() const { return window_; }
    HWND Canvas() const { return canvas_; }
    const ChartViewState& State() const { return state_; }

    // Shows and raises it; the first time beside the owner, where it covers none of it.
    void Show();
    // A press: the chart of the new results at its default range, now.
    void Recalculated();
    // New texts: the same once the user pauses.
    void TextsChanged();
    // Writes the chart as shown to FILE.png, FILE.svg or its data to FILE.csv.
    std::string Export(const std::string& path) const;

    // The program's message loop offers each message here first: the chart
    // window's shortcuts and Tab between its buttons and plot. True when taken.
    static bool TakeMessage(MSG& message);

private:
    struct Button {
        HWND handle;
        ChartAction action;
        bool separatorBefore;
    };

    static LRESULT Route(HWND window, UINT message, WPARAM wParam, LPARAM lParam, HWND ChartWindow::*handle,
                         LRESULT (ChartWindow::*handler)(UINT, WPARAM, LPARAM));
    static LRESULT CALLBACK FrameProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK CanvasProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnFrameMessage(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnCanvasMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void CreateControls();
    void CreateTooltips();
    void ApplyDpi(UINT dpi);
    void LayOut();
    int MinimumWidth() const;
    void PlaceBesideOwner();
    void Act(ChartAction action);
    void Changed();
    void ExportWithDialog(ChartFileType type);
    void Hover(int x, int y);
    void PaintCanvas(HDC target);
    int Scale(int pixels) const { return MulDiv(pixels, static_cast<int>(dpi_), 96); }

    HWND owner_;
    ChartViewState state_;
    std::string program_;
    std::function<std::string()> documentPath_;
    std::vector<ChartActionEntry> actions_;  // by command id - kFirstAction
    HWND window_ = nullptr;
    HWND canvas_ = nullptr;
    HWND tooltip_ = nullptr;
    std::vector<Button> buttons_;
    HACCEL accelerators_ = nullptr;
    HFONT font_ = nullptr;
    std::unique_ptr<ChartPainter> painter_;  // in the font of the window's DPI
    UINT dpi_ = 96;
    int barHeight_ = 0;
    int barWidth_ = 0;
    bool placed_ = false;
    ScreenRect place_;  // where it opened
    bool stale_ = false;  // the texts changed while it was hidden
    std::wstring hoverText_;
};

}  // namespace calc
