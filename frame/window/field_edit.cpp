// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/window/field_edit.h"

#include <QApplication>
#include <QPalette>

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPalette>

#include <algorithm>
#include <utility>

namespace calc {
namespace {

// Never cut a surrogate pair in two.
qsizetype HeadLength(const QString& text) {
    qsizetype length = std::min(text.size(), FieldEdit::kShownLength);
    // With a high surrogate at position 4095 the head is 4095 long, and the pair goes whole into
    // the tail.
    if (length < text.size() && length > 0 && text.at(length - 1).isHighSurrogate()) {
        --length;
    }
    return length;
}

// Tells which events may change the text, not which did: an arrow key is a KeyPress too, so
// event() compares the texts as well.
bool ChangesText(const QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::InputMethod:
        case QEvent::Drop:
        case QEvent::MouseButtonRelease:  // middle-button paste
            return true;
        default:
            return false;
    }
}

// The object name Qt 6.5 gives a standard context menu entry ("edit-paste").
// Qt 6.4 leaves them unnamed: there the entry is known by its caption, which
// the menu translates with the line edit's own texts.
QString StandardEntryName(const QAction& action) {
    if (!action.objectName().isEmpty()) {
        return action.objectName();
    }
    static const std::pair<const char*, const char*> kCaptions[] = {
        {"edit-undo", QT_TRANSLATE_NOOP("QLineEdit", "&Undo")},  {"edit-redo", QT_TRANSLATE_NOOP("QLineEdit", "&Redo")},
        {"edit-cut", QT_TRANSLATE_NOOP("QLineEdit", "Cu&t")},    {"edit-copy", QT_TRANSLATE_NOOP("QLineEdit", "&Copy")},
        {"edit-paste", QT_TRANSLATE_NOOP("QLineEdit", "&Paste")}, {"delete", QT_TRANSLATE_NOOP("QLineEdit", "Delete")},
    };
    // Drops the shortcut after the tab: "&Undo\tCtrl+Z" is compared as "&Undo".
    const QString caption = action.text().section(QLatin1Char('\t'), 0, 0);
    for (const auto& [name, text] : kCaptions) {
        // QT_TRANSLATE_NOOP only marks the captions; the translation is looked up here, in the
        // language in use now.
        if (caption == QLineEdit::tr(text)) {
            return QLatin1String(name);
        }
    }
    // An empty name matches none of the tests in contextMenuEvent, so such an entry keeps its
    // standard action.
    return {};
}

}  // namespace

FieldEdit::FieldEdit(const QString& text, QWidget* parent) : QLineEdit(parent) {
    SetFullText(text);
}

// Splits the text into head and tail. The tail is stored before setText, whose textChanged signal
// can reach slots that read FullText(). setText also clears the field's own undo history and does
// not emit textEdited.
void FieldEdit::SetFullText(const QString& text) {
    const qsizetype head = HeadLength(text);
    hiddenTail_ = text.mid(head);
    hiddenTailUtf8_ = hiddenTail_.toStdString();
    setText(head == text.size() ? text : text.left(head));
    ShowLengthHint();
}

void FieldEdit::ShowLengthHint() {
    setToolTip(IsElided() ? tr("%L1 characters; the field shows the first %L2").arg(FullLength()).arg(text().size())
                          : QString());
}

// In an elided field the whole head selected stands for the whole text, hidden tail included. An
// empty field has no selection and gives false.
bool FieldEdit::WholeTextSelected() const {
    return hasSelectedText() && selectionStart() == 0 && selectionLength() == text().size();
}

bool FieldEdit::event(QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride) {
        // The window's Undo and Redo take the keys: with history actions always,
        // otherwise when the field has nothing of its own to undo.
        auto* key = static_cast<QKeyEvent*>(event);
        if (IsHistoryKey(*key) || (key->matches(QKeySequence::Undo) && !isUndoAvailable()) ||
            (key->matches(QKeySequence::Redo) && !isRedoAvailable())) {
            // An ignored override lets Qt offer the key to the window's shortcuts instead of
            // sending it to the field as typing.
            event->ignore();
            return false;
        }
    }
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (IsHistoryKey(*key)) {
            return true;  // the window's action had nothing to undo; the field's own history stays unused
        }
        if (key->matches(QKeySequence::Paste)) {
            PasteClipboard();
            return true;
        }
        // The line edit itself would copy or cut the head only.
        if (IsElided() && WholeTextSelected() && (key->matches(QKeySequence::Copy) || key->matches(QKeySequence::Cut))) {
            CopyWholeText(key->matches(QKeySequence::Cut));
            return true;
        }
    }
    if (!IsElided() || !ChangesText(event)) {
        return QLineEdit::event(event);
    }
    // Read before the event is handled, since typing over a selection removes it.
    const bool whole = WholeTextSelected();
    const QString before = text();
    const bool handled = QLineEdit::event(event);
    // Keys that change nothing must not lose the tail. With 10000 characters all selected, typing
    // "7" leaves "7" and drops the 5904 hidden ones.
    if (whole && text() != before) {
        hiddenTail_.clear();  // the whole text was selected, so the whole text was replaced
        hiddenTailUtf8_.clear();
        ShowLengthHint();
    }
    return handled;
}

void FieldEdit::SetStale(bool stale) {
    if (stale == stale_) {
        return;
    }
    stale_ = stale;
    QPalette own = palette();
    own.setColor(QPalette::Text, stale ? own.color(QPalette::Disabled, QPalette::Text)
                                       : QApplication::palette(this).color(QPalette::Active, QPalette::Text));
    setPalette(own);
}

void FieldEdit::SetHistoryActions(QAction* undo, QAction* redo) {
    undo_ = undo;
    redo_ = redo;
}

// False until SetHistoryActions has given an undo action; the field then uses its own history.
// Ctrl+Shift+Z is tested by itself, so it counts whatever keys the platform binds to Redo.
bool FieldEdit::IsHistoryKey(const QKeyEvent& key) const {
    return undo_ != nullptr && (key.matches(QKeySequence::Undo) || key.matches(QKeySequence::Redo) ||
                                QKeySequence(key.keyCombination()) == QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
}

void FieldEdit::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
    // popup returns at once and the menu belongs to the caller, so it has to delete itself when it
    // closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const bool whole = WholeTextSelected();
    // actions() returns a list of its own, so inserting and removing entries does not disturb the
    // loop.
    for (QAction* action : menu->actions()) {
        const QString name = StandardEntryName(*action);
        // Undo and Redo are the window's, the same entries as in its Edit menu.
        if (QAction* history = name == QLatin1String("edit-undo")   ? undo_
                               : name == QLatin1String("edit-redo") ? redo_
                                                                    : nullptr) {
            // Inserting before the standard entry keeps its place in the menu. The menu does not
            // own the window's action, which outlives it.
            menu->insertAction(action, history);
            menu->removeAction(action);
            continue;
        }
        // The standard entries act on the shown head only; these act on the whole text.
        if (name == QLatin1String("edit-paste")) {
            // Without this the line edit's own paste would run as well.
            disconnect(action, &QAction::triggered, nullptr, nullptr);
            connect(action, &QAction::triggered, this, &FieldEdit::PasteClipboard);
        } else if (IsElided() && whole && (name == QLatin1String("edit-copy") || name == QLatin1String("edit-cut"))) {
            const bool cut = name == QLatin1String("edit-cut");
            disconnect(action, &QAction::triggered, nullptr, nullptr);
            connect(action, &QAction::triggered, this, [this, cut] { CopyWholeText(cut); });
        } else if (IsElided() && whole && name == QLatin1String("delete")) {
            disconnect(action, &QAction::triggered, nullptr, nullptr);
            connect(action, &QAction::triggered, this, [this] {
                // SetFullText emits no textEdited, so the edit is announced by hand.
                SetFullText({});
                emit textEdited({});
            });
        }
    }
    menu->popup(event->globalPos());
}

// Serves both the paste key and the menu entry.
void FieldEdit::PasteClipboard() {
    if (isReadOnly()) {
        return;
    }
    const QString clip = QGuiApplication::clipboard()->text();
    // The limit counts a selection although it would be replaced: 4000 characters and a clip of 96
    // paste directly, a clip of 97 takes the way below.
    if (!IsElided() && text().size() + clip.size() <= kShownLength) {
        paste();  // short: the line edit's own paste, with its undo
        return;
    }
    const QString head = text();
    const qsizetype start = hasSelectedText() ? selectionStart() : cursorPosition();
    const qsizetype removed = hasSelectedText() ? selectionLength() : 0;
    // With "12345" shown, "34" selected and "9" pasted, start is 2 and removed is 2: "12" + "9" +
    // "5" and then the tail. A whole selection drops the tail too.
    const QString full =
        WholeTextSelected() ? clip : head.left(start) + clip + head.mid(start + removed) + hiddenTail_;
    SetFullText(full);
    // The caret goes behind the pasted text, or to the end of the head when that place is now
    // hidden.
    setCursorPosition(static_cast<int>(std::min(start + clip.size(), text().size())));
    // The signal carries the shown head only; the whole text comes from FullText().
    emit textEdited(text());
}

void FieldEdit::CopyWholeText(bool cut) {
    QGuiApplication::clipboard()->setText(FullText());
    // A read-only field still copies, but a cut does not empty it.
    if (cut && !isReadOnly()) {
        SetFullText({});
        emit textEdited({});
    }
}

}  // namespace calc
