// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/chart_model/chart_actions.h"

#include <utility>

namespace calc {
namespace {

ChartKey Ctrl(char letter, bool shift = false) {
    return {.name = ChartKeyName::Letter, .letter = letter, .control = true, .shift = shift};
}
ChartKey Named(ChartKeyName name) { return {.name = name, .letter = 0, .control = false, .shift = false}; }

ChartActionEntry Entry(ChartAction action, std::string text, std::vector<ChartKey> keys, bool toggle = false) {
    return {.action = action, .text = std::move(text), .keys = std::move(keys), .toggle = toggle, .separatorBefore = false,
            .tooltip = {}};
}

}  // namespace

std::string ChartKey::Text() const {
    std::string text = control ? "Ctrl+" : "";
    if (shift) {
        text += "Shift+";
    }
    switch (name) {
        case ChartKeyName::Letter: return text + letter;
        case ChartKeyName::Home: return text + "Home";
        case ChartKeyName::Escape: return text + "Esc";
        case ChartKeyName::Left: return text + "Left";
        case ChartKeyName::Right: return text + "Right";
        case ChartKeyName::Plus: return text + "+";
        case ChartKeyName::Minus: return text + "-";
    }
    return text;
}

std::vector<ChartActionEntry> ChartActions(const ChartDefinition& definition) {
    std::vector<ChartActionEntry> actions = {
        Entry(ChartAction::ExportPng, "Export PNG...", {Ctrl('E')}),
        Entry(ChartAction::ExportSvg, "Export SVG...", {Ctrl('E', true)}),
        Entry(ChartAction::ExportCsv, "Export CSV...", {Ctrl('D', true)}),
    };
    bool separator = true;  // between the exports and the chart's own buttons
    const auto add = [&](ChartActionEntry entry) {
        entry.separatorBefore = separator;
        separator = false;
        actions.push_back(std::move(entry));
    };
    if (definition.offersLogarithmicX) {
        add(Entry(ChartAction::Logarithmic, "Logarithmic time", {Ctrl('L')}, true));
    }
    if (!definition.alternateView.empty()) {
        add(Entry(ChartAction::Alternate, definition.alternateView, {Ctrl('P')}, true));
    }
    ChartActionEntry reset = Entry(ChartAction::ResetZoom, "Reset zoom", {Named(ChartKeyName::Home)});
    reset.tooltip = "Back to the default range (Home). Drag to zoom, arrow keys or wheel to move and zoom.";
    add(std::move(reset));
    actions.push_back(Entry(ChartAction::PanLeft, "", {Named(ChartKeyName::Left)}));
    actions.push_back(Entry(ChartAction::PanRight, "", {Named(ChartKeyName::Right)}));
    actions.push_back(Entry(ChartAction::ZoomIn, "", {Named(ChartKeyName::Plus)}));
    actions.push_back(Entry(ChartAction::ZoomOut, "", {Named(ChartKeyName::Minus)}));
    actions.push_back(Entry(ChartAction::Close, "", {Named(ChartKeyName::Escape), Ctrl('W')}));
    return actions;
}

std::optional<ChartAction> ActionOfKey(const std::vector<ChartActionEntry>& actions, const ChartKey& key) {
    for (const ChartActionEntry& entry : actions) {
        for (const ChartKey& bound : entry.keys) {
            if (bound == key) {
                return entry.action;
            }
        }
    }
    return std::nullopt;
}

ChartFileType ExportTypeOf(ChartAction action) {
    switch (action) {
        case ChartAction::ExportPng: return ChartFileType::Png;
        case ChartAction::ExportSvg: return ChartFileType::Svg;
        case ChartAction::ExportCsv: return ChartFileType::Csv;
        default: return ChartFileType::Unknown;
    }
}

}  // namespace calc
