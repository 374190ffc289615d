// SPDX-License-Identifier: GPL-3.0-or-later
// A keyboard shortcut as the command tables name it (the menus', the units
// table's and the chart's), for every view to bind and to show beside a menu
// entry or in a tooltip.
#pragma once

#include <string>

namespace calc {

enum class ShortcutKey { None, Delete, Return, Home, Escape, Left, Right, Plus, Minus };

struct Shortcut {
    bool control = false;
    bool shift = false;
    char letter = 0;      // 'A'..'Z', or
    int functionKey = 0;  // 5 for F5, or
    ShortcutKey key = ShortcutKey::None;

    bool Empty() const { return letter == 0 && functionKey == 0 && key == ShortcutKey::None; }
    // "Ctrl+Shift+S", "F5", "Ctrl+Enter", "Esc": what a menu shows beside the entry.
    std::string Text() const;
    friend bool operator==(const Shortcut&, const Shortcut&) = default;
};

Shortcut Ctrl(char letter, bool shift = false);
Shortcut FunctionKey(int number);
Shortcut KeyShortcut(ShortcutKey key, bool control = false);

}  // namespace calc
