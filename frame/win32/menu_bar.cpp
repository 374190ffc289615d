// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/win32/menu_bar.h"

#include <string>

#include "frame/win32/wide_text.h"

namespace calc {
namespace {

// Turns the shared command table into a Win32 menu and an accelerator table that report the same
// command numbers. BuildMenuBar walks the table's menus in order: fixed commands take their number
// from CommandId, while buttons are numbered upward from kPressFirst as their names are collected.
// Each entry's shortcuts go through Accelerator into one list, from which the accelerator table is
// made after the last menu.
int CommandId(Command command) {
    switch (command) {
        case Command::Open: return kOpen;
        case Command::Save: return kSave;
        case Command::SaveAs: return kSaveAs;
        case Command::BatchRun: return kBatchRun;
        case Command::UnitsTable: return kUnitsTable;
        case Command::AddToTable: return kAddToTable;
        case Command::Quit: return kQuit;
        case Command::Undo: return kUndo;
        case Command::Redo: return kRedo;
        case Command::ResetFields: return kResetFields;
        case Command::CopyFields: return kCopyFields;
        case Command::PasteRow: return kPasteRow;
        case Command::GoalSeek: return kGoalSeek;
        case Command::Chart: return kChart;
        case Command::FieldNames: return kFieldNames;
        case Command::About: return kAbout;
        case Command::OpenRecent:
        case Command::Press: return 0;  // a submenu; a button's own number
    }
    return 0;
}

}  // namespace

// FVIRTKEY makes the system read the key as a virtual-key code, so a letter has to be upper case:
// 'S' is the S key, while 's' has the code of F4. A function key wins over a named key, and a
// named key over the letter.
ACCEL Accelerator(const Shortcut& shortcut, int command) {
    BYTE flags = FVIRTKEY;
    if (shortcut.control) {
        flags |= FCONTROL;
    }
    if (shortcut.shift) {
        flags |= FSHIFT;
    }
    WORD key = static_cast<WORD>(shortcut.letter);
    if (shortcut.functionKey != 0) {
        // The function key codes are consecutive: for F5 this is VK_F1 + 5 - 1, which is VK_F5.
        key = static_cast<WORD>(VK_F1 + shortcut.functionKey - 1);
    } else {
        switch (shortcut.key) {
            case ShortcutKey::None: break;
            case ShortcutKey::Delete: key = VK_DELETE; break;
            case ShortcutKey::Return: key = VK_RETURN; break;
            case ShortcutKey::Home: key = VK_HOME; break;
            case ShortcutKey::Escape: key = VK_ESCAPE; break;
            case ShortcutKey::Left: key = VK_LEFT; break;
            case ShortcutKey::Right: key = VK_RIGHT; break;
            case ShortcutKey::Plus: key = VK_ADD; break;  // the keypad's; a typed + comes as a character
            case ShortcutKey::Minus: key = VK_SUBTRACT; break;
        }
    }
    return {flags, key, static_cast<WORD>(command)};
}

std::wstring MenuEntryText(const std::string& text, const std::vector<Shortcut>& shortcuts) {
    std::wstring entry = Wide(text);
    if (!shortcuts.empty()) {
        // The tab moves the shortcut into the menu's separate right-hand column.
        entry += L"\t" + Wide(shortcuts.front().Text());
    }
    return entry;
}

std::wstring MenuItemText(std::string_view caption) { return Wide(MenuText(caption)); }

MenuBar BuildMenuBar(const TForm& form, CommandTableOptions options) {
    MenuBar bar;
    bar.menu = CreateMenu();
    std::vector<ACCEL> keys;
    for (const CommandMenu& table : CommandMenus(form, options)) {
        HMENU menu = CreatePopupMenu();
        for (const CommandEntry& entry : table.entries) {
            if (entry.separatorBefore) {
                AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
            }
            if (entry.command == Command::OpenRecent) {
                // The handle is kept so the submenu can be filled later; the entry itself gets no
                // command number and no accelerator.
                bar.recent = CreatePopupMenu();
                AppendMenuW(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(bar.recent), Wide(entry.text).c_str());
                continue;
            }
            int command = CommandId(entry.command);
            if (entry.command == Command::Press) {
                // Taken before the name is added, so the first button gets 300 and the second 301,
                // and buttons[command - kPressFirst] finds the name again. Numbers from 350 belong
                // to other commands, which leaves room for 50 buttons.
                command = kPressFirst + static_cast<int>(bar.buttons.size());
                bar.buttons.push_back(form.Find(entry.button)->Name());
            }
            AppendMenuW(menu, MF_STRING, static_cast<UINT_PTR>(command), MenuEntryText(entry.text, entry.shortcuts).c_str());
            for (const Shortcut& shortcut : entry.shortcuts) {
                keys.push_back(Accelerator(shortcut, command));
            }
        }
        AppendMenuW(bar.menu, MF_POPUP, reinterpret_cast<UINT_PTR>(menu), Wide(table.title).c_str());
    }
    bar.accelerators = CreateAcceleratorTableW(keys.data(), static_cast<int>(keys.size()));
    return bar;
}

}  // namespace calc
