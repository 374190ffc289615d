// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/win32/menu_bar.h"

#include <iterator>
#include <string>

#include "frame/win32/wide_text.h"

namespace calc {
namespace {

void Add(HMENU menu, int command, const wchar_t* text) { AppendMenuW(menu, MF_STRING, command, text); }

}  // namespace

std::wstring MenuItemText(std::string_view caption) {
    std::wstring text;
    for (wchar_t c : Wide(caption)) {
        text += c;
        if (c == L'&') {
            text += L'&';
        }
    }
    return text;
}

MenuBar BuildMenuBar(const TForm& form) {
    MenuBar bar;
    bar.menu = CreateMenu();
    std::vector<ACCEL> keys = {
        {FCONTROL | FVIRTKEY, 'O', kOpen},
        {FCONTROL | FVIRTKEY, 'S', kSave},
        {FCONTROL | FSHIFT | FVIRTKEY, 'S', kSaveAs},
        {FCONTROL | FVIRTKEY, 'Q', kQuit},
        {FCONTROL | FVIRTKEY, 'Z', kUndo},
        {FCONTROL | FVIRTKEY, 'Y', kRedo},
        {FCONTROL | FSHIFT | FVIRTKEY, 'Z', kRedo},
        {FCONTROL | FSHIFT | FVIRTKEY, 'C', kCopyFields},
        {FCONTROL | FSHIFT | FVIRTKEY, 'V', kPasteRow},
    };

    HMENU file = CreatePopupMenu();
    Add(file, kOpen, L"&Open...\tCtrl+O");
    bar.recent = CreatePopupMenu();
    AppendMenuW(file, MF_POPUP, reinterpret_cast<UINT_PTR>(bar.recent), L"Open &Recent");
    Add(file, kSave, L"&Save\tCtrl+S");
    Add(file, kSaveAs, L"Save &As...\tCtrl+Shift+S");
    AppendMenuW(file, MF_SEPARATOR, 0, nullptr);
    Add(file, kBatchRun, L"&Batch run...");
    AppendMenuW(file, MF_SEPARATOR, 0, nullptr);
    Add(file, kQuit, L"&Quit\tCtrl+Q");
    AppendMenuW(bar.menu, MF_POPUP, reinterpret_cast<UINT_PTR>(file), L"&File");

    HMENU edit = CreatePopupMenu();
    Add(edit, kUndo, L"&Undo\tCtrl+Z");
    Add(edit, kRedo, L"&Redo\tCtrl+Y");  // Ctrl+Shift+Z too
    AppendMenuW(edit, MF_SEPARATOR, 0, nullptr);
    Add(edit, kResetFields, L"Re&set fields");
    AppendMenuW(edit, MF_SEPARATOR, 0, nullptr);
    Add(edit, kCopyFields, L"&Copy inputs and results\tCtrl+Shift+C");
    Add(edit, kPasteRow, L"&Paste row\tCtrl+Shift+V");
    AppendMenuW(bar.menu, MF_POPUP, reinterpret_cast<UINT_PTR>(edit), L"&Edit");

    HMENU calculate = CreatePopupMenu();
    const WORD functionKeys[] = {VK_F5, VK_F6, VK_F7};
    for (const auto& control : form.Controls()) {
        const ControlLayout& layout = control->Layout();
        if (layout.kind != ControlKind::Button || !form.HasHandler(layout.name)) {
            continue;
        }
        const auto index = bar.buttons.size();
        const int command = kPressFirst + static_cast<int>(index);
        std::wstring text = MenuItemText(layout.text);
        if (index < std::size(functionKeys)) {
            text += L"\tF" + std::to_wstring(5 + index);
            keys.push_back({FVIRTKEY, functionKeys[index], static_cast<WORD>(command)});
        }
        Add(calculate, command, text.c_str());
        bar.buttons.push_back(layout.name);
    }
    AppendMenuW(calculate, MF_SEPARATOR, 0, nullptr);
    Add(calculate, kGoalSeek, L"&Goal seek...\tCtrl+K");
    keys.push_back({FCONTROL | FVIRTKEY, 'K', kGoalSeek});
    AppendMenuW(bar.menu, MF_POPUP, reinterpret_cast<UINT_PTR>(calculate), L"&Calculate");

    HMENU help = CreatePopupMenu();
    Add(help, kFieldNames, L"&Field names");
    Add(help, kAbout, L"&About");
    AppendMenuW(bar.menu, MF_POPUP, reinterpret_cast<UINT_PTR>(help), L"&Help");

    bar.accelerators = CreateAcceleratorTableW(keys.data(), static_cast<int>(keys.size()));
    return bar;
}

}  // namespace calc
