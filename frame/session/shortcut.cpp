// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/session/shortcut.h"

namespace calc {

// Builds keyboard shortcuts and turns them into menu text. Each helper fills one of letter,
// functionKey and key and clears the other two; Text writes the modifiers first and then the one
// that is set. If several were set, a named key would win over a function key, and that over a
// letter.
std::string Shortcut::Text() const {
    std::string text;
    if (control) {
        text += "Ctrl+";
    }
    if (shift) {
        text += "Shift+";
    }
    switch (key) {
        case ShortcutKey::Delete: return text + "Del";
        case ShortcutKey::Return: return text + "Enter";
        case ShortcutKey::Home: return text + "Home";
        case ShortcutKey::Escape: return text + "Esc";
        case ShortcutKey::Left: return text + "Left";
        case ShortcutKey::Right: return text + "Right";
        case ShortcutKey::Plus: return text + "+";
        case ShortcutKey::Minus: return text + "-";
        case ShortcutKey::None: break;
    }
    // Reached without a named key: functionKey 5 gives "F5", and 'S' with both modifiers gives
    // "Ctrl+Shift+S".
    return functionKey != 0 ? text + "F" + std::to_string(functionKey) : text + letter;
}

// The letter is kept as passed, so pass a capital: Ctrl('s') would show "Ctrl+s" and differ from
// Ctrl('S').
Shortcut Ctrl(char letter, bool shift) {
    return {.control = true, .shift = shift, .letter = letter, .functionKey = 0, .key = ShortcutKey::None};
}

Shortcut FunctionKey(int number) {
    return {.control = false, .shift = false, .letter = 0, .functionKey = number, .key = ShortcutKey::None};
}

Shortcut KeyShortcut(ShortcutKey key, bool control) {
    return {.control = control, .shift = false, .letter = 0, .functionKey = 0, .key = key};
}

}  // namespace calc
