// SPDX-License-Identifier: GPL-3.0-or-later
// The menu bar and its keyboard shortcuts, drawn from the command table both views share.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

#include "frame/form/form.h"
#include "frame/session/command_table.h"

namespace calc {

enum MenuCommand : int {
    kOpen = 100,
    kSave,
    kSaveAs,
    kQuit,
    kBatchRun,
    kUnitsTable,
    kRecentFirst = 110,  // kRecentFirst + i: the i-th recent file
    kClearRecent = 130,
    kUndo = 200,
    kRedo,
    kResetFields,
    kCopyFields,
    kPasteRow,
    kAddToTable,
    kPressFirst = 300,  // kPressFirst + i: the i-th button with a handler
    kGoalSeek = 350,
    kChart = 380,
    kFieldNames = 400,
    kAbout,
};

struct MenuBar {
    HMENU menu = nullptr;
    HACCEL accelerators = nullptr;
    HMENU recent = nullptr;  // File > Open Recent, filled when it opens
    std::vector<std::string_view> buttons;  // by kPressFirst + index
};

// The session's command table as a Win32 menu and accelerator table.
MenuBar BuildMenuBar(const TForm& form, CommandTableOptions options = {});

// A shortcut of a command table as an accelerator for the command number.
ACCEL Accelerator(const Shortcut& shortcut, int command);
// A menu entry's words with its first shortcut shown beside them.
std::wstring MenuEntryText(const std::string& text, const std::vector<Shortcut>& shortcuts);

// A caption or a file name as a menu item's text: a literal '&' doubled.
std::wstring MenuItemText(std::string_view caption);

}  // namespace calc
