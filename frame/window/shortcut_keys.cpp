// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/window/shortcut_keys.h"

namespace calc {

// Turns a command table's shortcuts into Qt key sequences, one for each and in the same order; a
// function key wins over a named key, and a named key over the letter.
QKeySequence KeySequenceOf(const Shortcut& shortcut) {
    // Works by offset: letter 'C' gives Key_A + 2, which is Key_C. Without a valid letter the
    // value means nothing until a branch below replaces it.
    int code = Qt::Key_A + (shortcut.letter - 'A');
    if (shortcut.functionKey != 0) {
        // Function keys count from 1, so 2 gives Key_F2.
        code = Qt::Key_F1 + shortcut.functionKey - 1;
    } else {
        switch (shortcut.key) {
            // No named key: the letter's code from above stands.
            case ShortcutKey::None: break;
            case ShortcutKey::Delete: code = Qt::Key_Delete; break;
            case ShortcutKey::Return: code = Qt::Key_Return; break;  // the main keyboard's; Qt names the keypad's "Enter"
            case ShortcutKey::Home: code = Qt::Key_Home; break;
            case ShortcutKey::Escape: code = Qt::Key_Escape; break;
            case ShortcutKey::Left: code = Qt::Key_Left; break;
            case ShortcutKey::Right: code = Qt::Key_Right; break;
            case ShortcutKey::Plus: code = Qt::Key_Plus; break;
            case ShortcutKey::Minus: code = Qt::Key_Minus; break;
        }
    }
    Qt::KeyboardModifiers modifiers;
    modifiers.setFlag(Qt::ControlModifier, shortcut.control);
    modifiers.setFlag(Qt::ShiftModifier, shortcut.shift);
    return QKeySequence(QKeyCombination(modifiers, static_cast<Qt::Key>(code)));
}

QList<QKeySequence> KeySequencesOf(const std::vector<Shortcut>& shortcuts) {
    QList<QKeySequence> keys;
    for (const Shortcut& shortcut : shortcuts) {
        keys << KeySequenceOf(shortcut);
    }
    return keys;
}

}  // namespace calc
