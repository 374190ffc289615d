// SPDX-License-Identifier: GPL-3.0-or-later
// What the units table window offers, in one table for every view: its menus
// with their words, access keys and shortcuts, and the buttons over each page.
#pragma once

#include <string>
#include <vector>

#include "frame/session/shortcut.h"

namespace calc {

enum class TableCommand {
    Open,
    Save,
    SaveAs,
    ExportCsv,  // the matchups
    ExportPng,
    Close,
    Undo,
    Redo,
    EditCell,
    Add,
    Duplicate,
    Delete,
    Filter,
    SendToWindow,
    AddFromWindow,
};

struct TableCommandEntry {
    TableCommand command;
    std::string text;  // with '&' before the access key
    std::vector<Shortcut> shortcuts;  // the first is shown
    bool separatorBefore = false;
    // Its keys act only while the units list has the focus: a text box keeps
    // its own Delete and F2.
    bool listKeys = false;
};

struct TableCommandMenu {
    std::string title;
    std::vector<TableCommandEntry> entries;
};

// File (open, save, the matchups' exports when the table has them, close),
// Edit (undo, the cell and the units, filter), Unit (to and from the window).
std::vector<TableCommandMenu> TableCommandMenus(bool matchups);

enum class TablePage { Units, Matchups };

struct TableButton {
    TableCommand command;
    std::string text;  // with '&' before the access key
};

// The row of buttons over a page: the unit commands over the units, the
// exports over the matchups. Their access keys are apart from the menus'
// titles, so Alt and a letter reach one thing.
std::vector<TableButton> TableButtons(TablePage page);

// The line over the matchups: how to read a cell and how to open its battle.
std::string MatchupsHint();

}  // namespace calc
