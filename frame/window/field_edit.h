// SPDX-License-Identifier: GPL-3.0-or-later
// A number field that takes a text of any length and stays responsive. A line
// edit lays out and shapes its whole text on every keystroke and caret blink, so
// a text of megabytes would freeze the window: beyond kShownLength characters the
// field shows and edits only the head of the text and keeps the rest aside.
// FullText() is always the whole text; replacing a whole selection replaces it all.
#pragma once

#include <QLineEdit>

#include <string>

class QAction;
class QKeyEvent;

namespace calc {

class FieldEdit : public QLineEdit {
    Q_OBJECT

public:
    static constexpr qsizetype kShownLength = 4096;

    explicit FieldEdit(const QString& text, QWidget* parent = nullptr);

    QString FullText() const { return text() + hiddenTail_; }
    // The whole text in UTF-8; the hidden rest is converted once, not per keystroke.
    std::string FullUtf8() const { return text().toStdString() + hiddenTailUtf8_; }
    void SetFullText(const QString& text);
    bool IsElided() const { return !hiddenTail_.isEmpty(); }
    qsizetype FullLength() const { return text().size() + hiddenTail_.size(); }

    // The window's Undo and Redo: Ctrl+Z, Ctrl+Shift+Z and the context menu's
    // entries then act on the window's history instead of the field's own.
    void SetHistoryActions(QAction* undo, QAction* redo);

    // A result left from other inputs: its text greyed, as the desktop greys
    // what does not apply now.
    void SetStale(bool stale);
    bool IsStale() const { return stale_; }

protected:
    bool event(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    bool WholeTextSelected() const;
    void PasteClipboard();
    void CopyWholeText(bool cut);
    void ShowLengthHint();

    bool IsHistoryKey(const QKeyEvent& key) const;

    QString hiddenTail_;
    std::string hiddenTailUtf8_;
    QAction* undo_ = nullptr;
    QAction* redo_ = nullptr;
    bool stale_ = false;
};

}  // namespace calc
