// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/table/table_commands.h"

#include <utility>

namespace calc {
namespace {

// Builds the window's menus, buttons and hint as plain data, anew on each call and with no state
// kept. One helper makes ordinary menu entries, the other builds on it for entries whose keys
// belong to the units list. Having matchups changes only the two export entries; the other menus
// and entries stay the same.
TableCommandEntry Entry(TableCommand command, std::string text, std::vector<Shortcut> shortcuts = {},
                        bool separatorBefore = false) {
    return {.command = command, .text = std::move(text), .shortcuts = std::move(shortcuts),
            .separatorBefore = separatorBefore, .listKeys = false};
}

// Goes through Entry and then sets listKeys, for keys such as Delete and F2 that a text box uses
// itself.
TableCommandEntry ListEntry(TableCommand command, std::string text, Shortcut shortcut, bool separatorBefore = false) {
    TableCommandEntry entry = Entry(command, std::move(text), {shortcut}, separatorBefore);
    entry.listKeys = true;
    return entry;
}

}  // namespace

std::vector<TableCommandMenu> TableCommandMenus(bool matchups) {
    // Kept in a variable because its length varies: the exports have to go in before Close, which
    // stays last.
    TableCommandMenu file{"&File",
                          {
                              Entry(TableCommand::Open, "&Open...", {Ctrl('O')}),
                              Entry(TableCommand::Save, "&Save", {Ctrl('S')}),
                              Entry(TableCommand::SaveAs, "Save &As...", {Ctrl('S', true)}),
                          }};
    if (matchups) {
        // Only the first export carries a separator, and Close brings its own, so the exports form
        // one group and Close is set off from Save As when they are absent.
        file.entries.push_back(Entry(TableCommand::ExportCsv, "Export matchups as CS&V...", {}, true));
        file.entries.push_back(Entry(TableCommand::ExportPng, "Export matchups as &PNG..."));
    }
    file.entries.push_back(Entry(TableCommand::Close, "&Close", {Ctrl('W')}, true));
    // Access keys must differ within a menu, hence the l of Delete beside the D of Duplicate. Redo
    // lists Ctrl+Y first because the first shortcut is the one shown.
    return {
        std::move(file),
        {"&Edit",
         {
             Entry(TableCommand::Undo, "&Undo", {Ctrl('Z')}),
             Entry(TableCommand::Redo, "&Redo", {Ctrl('Y'), Ctrl('Z', true)}),
             ListEntry(TableCommand::EditCell, "&Edit cell", FunctionKey(2), true),
             Entry(TableCommand::Add, "&Add unit", {Ctrl('N')}),
             Entry(TableCommand::Duplicate, "&Duplicate unit", {Ctrl('D')}),
             ListEntry(TableCommand::Delete, "De&lete unit", KeyShortcut(ShortcutKey::Delete)),
             Entry(TableCommand::Filter, "&Filter", {Ctrl('F')}, true),
         }},
        {"&Unit",
         {
             Entry(TableCommand::SendToWindow, "&Send to window", {KeyShortcut(ShortcutKey::Return, true)}),
             Entry(TableCommand::AddFromWindow, "&Add from window"),
         }},
    };
}

// These letters share Alt with the menu titles F, E and U, so they avoid those and one another
// across both pages: A, D, L, T, W here and C, P for the exports. That is why adding from the
// window uses W here but A in its menu.
std::vector<TableButton> TableButtons(TablePage page) {
    if (page == TablePage::Matchups) {
        return {{TableCommand::ExportCsv, "Export &CSV..."}, {TableCommand::ExportPng, "Export &PNG..."}};
    }
    return {{TableCommand::Add, "&Add"},
            {TableCommand::Duplicate, "&Duplicate"},
            {TableCommand::Delete, "De&lete"},
            {TableCommand::SendToWindow, "Send &to window"},
            {TableCommand::AddFromWindow, "Add from &window"}};
}

std::string MatchupsHint() {
    return "Each row's unit against each column's, in Unit 1's place. Blue: the row's unit would kill first, red: the "
           "column's (by time to kill). Click a cell, or press Enter on it, to open that battle.";
}

}  // namespace calc
