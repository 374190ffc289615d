// SPDX-License-Identifier: GPL-3.0-or-later
// What a chart window offers and the keys that do it, in one table, so every
// view names and binds them alike: the tool bar's buttons and the keys the plot
// itself takes.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "frame/chart_model/chart_model.h"
#include "frame/session/shortcut.h"

namespace calc {

enum class ChartAction {
    ExportPng,
    ExportSvg,
    ExportCsv,
    Logarithmic,  // a toggle
    Alternate,    // a toggle: the program's second view
    ResetZoom,
    PanLeft,
    PanRight,
    ZoomIn,
    ZoomOut,
    Close,
};

struct ChartActionEntry {
    ChartAction action;
    std::string text;  // empty: not on the tool bar (the plot's own keys, Close)
    std::vector<Shortcut> keys;  // the first is shown
    bool toggle = false;
    bool separatorBefore = false;
    std::string tooltip;  // empty: the text with its key
};

// The chart's actions: the exports, the toggles the definition offers, Reset
// zoom; then the plot's keys and Close.
std::vector<ChartActionEntry> ChartActions(const ChartDefinition& definition);

// The action of one of the entries' keys, if any.
std::optional<ChartAction> ActionOfKey(const std::vector<ChartActionEntry>& actions, const Shortcut& key);

// The file type an export action writes.
ChartFileType ExportTypeOf(ChartAction action);

}  // namespace calc
