// SPDX-License-Identifier: GPL-3.0-or-later
// The menus every view shows, in one table: each entry's command, words,
// access key and shortcut, so the views cannot name an action differently.
// A view draws the menus from it and routes each command to the session.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "frame/form/form.h"
#include "frame/session/shortcut.h"

namespace calc {

enum class Command {
    Open,
    OpenRecent,  // a submenu the view fills with the recent files and Clear list
    Save,
    SaveAs,
    BatchRun,
    UnitsTable,
    Quit,
    Undo,
    Redo,
    ResetFields,
    CopyFields,
    PasteRow,
    AddToTable,  // the window's inputs as a new unit of the units table
    Press,  // the entry's button
    GoalSeek,
    Chart,
    FieldNames,
    About,
};

struct CommandEntry {
    Command command;
    std::string text;  // with '&' before the access key; a caption's own '&' doubled
    std::vector<Shortcut> shortcuts;  // the first is shown
    std::string button;  // for Press: the button's layout name
    bool separatorBefore = false;
};

struct CommandMenu {
    std::string title;
    std::vector<CommandEntry> entries;
};

struct CommandTableOptions {
    bool chart = false;  // View > Chart
    bool unitsTable = false;  // File > Units table and Edit > Add to table, in a view that has the table
};

// File, Edit, Calculate (a button's action name per button with a handler, F5
// to F7 for the first three), View when the program has a chart, Help.
std::vector<CommandMenu> CommandMenus(const TForm& form, CommandTableOptions options);

// A caption as a menu entry's words: its '&' doubled, so it stays a character.
std::string MenuText(std::string_view caption);

}  // namespace calc
