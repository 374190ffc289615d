// SPDX-License-Identifier: GPL-3.0-or-later
// What a chart window offers and the keys that do it, in one table, so every
// view names and binds them alike: the tool bar's buttons and the keys the plot
// itself takes.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "frame/chart_model/chart_model.h"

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

enum class ChartKeyName { Letter, Home, Escape, Left, Right, Plus, Minus };

struct ChartKey {
    ChartKeyName name = ChartKeyName::Letter;
    char letter = 0;  // 'A'..'Z' for a Letter
    bool control = false;
    bool shift = false;

    // "Ctrl+Shift+E", "Home", "Esc": what a tooltip shows.
    std::string Text() const;
    friend bool operator==(const ChartKey&, const ChartKey&) = default;
};

struct ChartActionEntry {
    ChartAction action;
    std::string text;  // empty: not on the tool bar (the plot's own keys, Close)
    std::vector<ChartKey> keys;  // the first is shown
    bool toggle = false;
    bool separatorBefore = false;
    std::string tooltip;  // empty: the text with its key
};

// The chart's actions: the exports, the toggles the definition offers, Reset
// zoom; then the plot's keys and Close.
std::vector<ChartActionEntry> ChartActions(const ChartDefinition& definition);

// The action of one of the entries' keys, if any.
std::optional<ChartAction> ActionOfKey(const std::vector<ChartActionEntry>& actions, const ChartKey& key);

// The file type an export action writes.
ChartFileType ExportTypeOf(ChartAction action);

}  // namespace calc
