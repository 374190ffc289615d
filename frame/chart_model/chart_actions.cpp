// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/chart_model/chart_actions.h"

#include <utility>

namespace calc {
namespace {

// Builds the table of chart actions from a chart definition and looks actions up in it by key. The
// table's order matters: entries with a text come first, then those with an empty text that are
// reached by key alone. This helper fills in one entry without separator or tooltip, which the
// builder sets afterwards where needed. A key found in the table yields an action, and an export
// action in turn maps to its file type.
ChartActionEntry Entry(ChartAction action, std::string text, std::vector<Shortcut> keys, bool toggle = false) {
    return {.action = action, .text = std::move(text), .keys = std::move(keys), .toggle = toggle, .separatorBefore = false,
            .tooltip = {}};
}

}  // namespace

std::vector<ChartActionEntry> ChartActions(const ChartDefinition& definition) {
    std::vector<ChartActionEntry> actions = {
        Entry(ChartAction::ExportPng, "Export PNG...", {Ctrl('E')}),
        Entry(ChartAction::ExportSvg, "Export SVG...", {Ctrl('E', true)}),
        Entry(ChartAction::ExportCsv, "Export CSV...", {Ctrl('D', true)}),
    };
    bool separator = true;  // between the exports and the chart's own buttons
    // Only the first entry added through here gets the separator. Reset zoom is added
    // unconditionally, so there is one even when the definition offers neither toggle.
    const auto add = [&](ChartActionEntry entry) {
        entry.separatorBefore = separator;
        separator = false;
        actions.push_back(std::move(entry));
    };
    if (definition.offersLogarithmicX) {
        add(Entry(ChartAction::Logarithmic, "Logarithmic time", {Ctrl('L')}, true));
    }
    // The string is both the switch and the label: empty means no second view.
    if (!definition.alternateView.empty()) {
        add(Entry(ChartAction::Alternate, definition.alternateView, {Ctrl('P')}, true));
    }
    ChartActionEntry reset = Entry(ChartAction::ResetZoom, "Reset zoom", {KeyShortcut(ShortcutKey::Home)});
    reset.tooltip = "Back to the default range (Home). Drag to zoom, arrow keys or wheel to move and zoom.";
    add(std::move(reset));
    // Pushed directly rather than through add, since these entries have no text to set apart.
    actions.push_back(Entry(ChartAction::PanLeft, "", {KeyShortcut(ShortcutKey::Left)}));
    actions.push_back(Entry(ChartAction::PanRight, "", {KeyShortcut(ShortcutKey::Right)}));
    actions.push_back(Entry(ChartAction::ZoomIn, "", {KeyShortcut(ShortcutKey::Plus)}));
    actions.push_back(Entry(ChartAction::ZoomOut, "", {KeyShortcut(ShortcutKey::Minus)}));
    actions.push_back(Entry(ChartAction::Close, "", {KeyShortcut(ShortcutKey::Escape), Ctrl('W')}));
    return actions;
}

// The first entry bound to the key wins, so a key listed twice would reach only the earlier
// action. Ctrl+W and Escape both give Close.
std::optional<ChartAction> ActionOfKey(const std::vector<ChartActionEntry>& actions, const Shortcut& key) {
    for (const ChartActionEntry& entry : actions) {
        for (const Shortcut& bound : entry.keys) {
            if (bound == key) {
                return entry.action;
            }
        }
    }
    return std::nullopt;
}

// Unknown marks an action that exports nothing, such as ResetZoom.
ChartFileType ExportTypeOf(ChartAction action) {
    switch (action) {
        case ChartAction::ExportPng: return ChartFileType::Png;
        case ChartAction::ExportSvg: return ChartFileType::Svg;
        case ChartAction::ExportCsv: return ChartFileType::Csv;
        default: return ChartFileType::Unknown;
    }
}

}  // namespace calc
