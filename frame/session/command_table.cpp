// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/session/command_table.h"

#include <iterator>
#include <utility>

namespace calc {
namespace {

// The text is stored as given, with '&' marking the access key, so a caption from the form has to
// go through MenuText first. The button stays empty, and the Calculate loop fills it in for its
// Press entries.
CommandEntry Entry(Command command, std::string text, std::vector<Shortcut> shortcuts = {}, bool separatorBefore = false) {
    return {.command = command, .text = std::move(text), .shortcuts = std::move(shortcuts), .button = {},
            .separatorBefore = separatorBefore};
}

}  // namespace

// "R&D" becomes "R&&D". Going byte by byte is fine for UTF-8, where the '&' byte does not occur
// inside a longer character.
std::string MenuText(std::string_view caption) {
    std::string text;
    for (const char c : caption) {
        text += c;
        if (c == '&') {
            text += '&';
        }
    }
    return text;
}

std::vector<CommandMenu> CommandMenus(const TForm& form, CommandTableOptions options) {
    std::vector<CommandMenu> menus;
    menus.push_back({"&File",
                     {
                         Entry(Command::Open, "&Open...", {Ctrl('O')}),
                         Entry(Command::OpenRecent, "Open &Recent"),
                         Entry(Command::Save, "&Save", {Ctrl('S')}),
                         Entry(Command::SaveAs, "Save &As...", {Ctrl('S', true)}),
                         Entry(Command::BatchRun, "&Batch run...", {}, true),
                         Entry(Command::Quit, "&Quit", {Ctrl('Q')}, true),
                     }});
    if (options.unitsTable) {
        // The insertion point is just before the last entry, so this relies on Quit being last:
        // the units table lands after Batch run, and Quit keeps its separator. It also has to run
        // before the next menu is pushed, since it works on menus.back().
        menus.back().entries.insert(menus.back().entries.end() - 1,
                                    Entry(Command::UnitsTable, "&Units table...", {Ctrl('T')}));
    }
    menus.push_back({"&Edit",
                     {
                         Entry(Command::Undo, "&Undo", {Ctrl('Z')}),
                         Entry(Command::Redo, "&Redo", {Ctrl('Y'), Ctrl('Z', true)}),
                         Entry(Command::ResetFields, "Re&set fields", {}, true),
                         Entry(Command::CopyFields, "&Copy inputs and results", {Ctrl('C', true)}, true),
                         Entry(Command::PasteRow, "&Paste row", {Ctrl('V', true)}),
                     }});
    if (options.unitsTable) {
        menus.back().entries.push_back(Entry(Command::AddToTable, "Add to &table", {}, true));
    }
    CommandMenu calculate{"&Calculate", {}};
    constexpr int kFunctionKeys[] = {5, 6, 7};
    for (const auto& control : form.Controls()) {
        const ControlLayout& layout = control->Layout();
        // Skipped buttons do not reach the count below, so one without a handler uses up no
        // function key.
        if (layout.kind != ControlKind::Button || !form.HasHandler(layout.name)) {
            continue;
        }
        CommandEntry entry = Entry(Command::Press, MenuText(form.ActionName(layout.name)));
        entry.button = layout.name;
        // The size is read before this entry is added, so the first button gets index 0 and F5,
        // the third gets index 2 and F7, and a fourth gets no shortcut.
        if (const auto index = calculate.entries.size(); index < std::size(kFunctionKeys)) {
            entry.shortcuts.push_back(FunctionKey(kFunctionKeys[index]));
        }
        calculate.entries.push_back(std::move(entry));
    }
    // This comes after the loop so that it does not shift the function keys. It also means the
    // menu has an entry when no button has a handler.
    calculate.entries.push_back(Entry(Command::GoalSeek, "&Goal seek...", {Ctrl('K')}, true));
    menus.push_back(std::move(calculate));
    if (options.chart) {
        menus.push_back({"&View", {Entry(Command::Chart, "&Chart", {Ctrl('G')})}});
    }
    menus.push_back({"&Help", {Entry(Command::FieldNames, "&Field names"), Entry(Command::About, "&About")}});
    return menus;
}

}  // namespace calc
