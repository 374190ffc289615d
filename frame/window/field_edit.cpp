// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/window/field_edit.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>

#include <algorithm>

namespace calc {
namespace {

// Never cut a surrogate pair in two.
qsizetype HeadLength(const QString& text) {
    qsizetype length = std::min(text.size(), FieldEdit::kShownLength);
    if (length < text.size() && length > 0 && text.at(length - 1).isHighSurrogate()) {
        --length;
    }
    return length;
}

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

}  // namespace

FieldEdit::FieldEdit(const QString& text, QWidget* parent) : QLineEdit(parent) {
    SetFullText(text);
}

void FieldEdit::SetFullText(const QString& text) {
    const qsizetype head = HeadLength(text);
    hiddenTail_ = text.mid(head);
    setText(head == text.size() ? text : text.left(head));
    ShowLengthHint();
}

void FieldEdit::ShowLengthHint() {
    setToolTip(IsElided() ? tr("%L1 characters; the field shows the first %L2").arg(FullLength()).arg(text().size())
                          : QString());
}

bool FieldEdit::WholeTextSelected() const {
    return hasSelectedText() && selectionStart() == 0 && selectionLength() == text().size();
}

bool FieldEdit::event(QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride) {
        // With nothing of its own to undo, the field lets Ctrl+Z reach the window's Undo.
        auto* key = static_cast<QKeyEvent*>(event);
        if ((key->matches(QKeySequence::Undo) && !isUndoAvailable()) ||
            (key->matches(QKeySequence::Redo) && !isRedoAvailable())) {
            event->ignore();
            return false;
        }
    }
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->matches(QKeySequence::Paste)) {
            PasteClipboard();
            return true;
        }
        if (IsElided() && WholeTextSelected() && (key->matches(QKeySequence::Copy) || key->matches(QKeySequence::Cut))) {
            CopyWholeText(key->matches(QKeySequence::Cut));
            return true;
        }
    }
    if (!IsElided() || !ChangesText(event)) {
        return QLineEdit::event(event);
    }
    const bool whole = WholeTextSelected();
    const QString before = text();
    const bool handled = QLineEdit::event(event);
    if (whole && text() != before) {
        hiddenTail_.clear();  // the whole text was selected, so the whole text was replaced
        ShowLengthHint();
    }
    return handled;
}

void FieldEdit::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The standard entries act on the shown head only; these act on the whole text.
    const bool whole = WholeTextSelected();
    for (QAction* action : menu->actions()) {
        const QString name = action->objectName();
        if (name == QLatin1String("edit-paste")) {
            disconnect(action, &QAction::triggered, nullptr, nullptr);
            connect(action, &QAction::triggered, this, &FieldEdit::PasteClipboard);
        } else if (IsElided() && whole && (name == QLatin1String("edit-copy") || name == QLatin1String("edit-cut"))) {
            const bool cut = name == QLatin1String("edit-cut");
            disconnect(action, &QAction::triggered, nullptr, nullptr);
            connect(action, &QAction::triggered, this, [this, cut] { CopyWholeText(cut); });
        } else if (IsElided() && whole && name == QLatin1String("delete")) {
            disconnect(action, &QAction::triggered, nullptr, nullptr);
            connect(action, &QAction::triggered, this, [this] {
                SetFullText({});
                emit textEdited({});
            });
        }
    }
    menu->popup(event->globalPos());
}

void FieldEdit::PasteClipboard() {
    if (isReadOnly()) {
        return;
    }
    const QString clip = QGuiApplication::clipboard()->text();
    if (!IsElided() && text().size() + clip.size() <= kShownLength) {
        paste();  // short: the line edit's own paste, with its undo
        return;
    }
    const QString head = text();
    const qsizetype start = hasSelectedText() ? selectionStart() : cursorPosition();
    const qsizetype removed = hasSelectedText() ? selectionLength() : 0;
    const QString full =
        WholeTextSelected() ? clip : head.left(start) + clip + head.mid(start + removed) + hiddenTail_;
    SetFullText(full);
    setCursorPosition(static_cast<int>(std::min(start + clip.size(), text().size())));
    emit textEdited(text());
}

void FieldEdit::CopyWholeText(bool cut) {
    QGuiApplication::clipboard()->setText(FullText());
    if (cut && !isReadOnly()) {
        SetFullText({});
        emit textEdited({});
    }
}

}  // namespace calc
