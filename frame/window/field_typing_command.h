// SPDX-License-Identifier: GPL-3.0-or-later
// Typing in one field as an undoable step. Keystrokes merge into one step while
// the user stays in the same field (the window starts a new session when the
// focus leaves it or a button is pressed), so Undo takes back a whole entry.
// A step keeps only the part of the text it changed: a field may hold megabytes.
#pragma once

#include <QString>
#include <QUndoCommand>

#include <cstddef>
#include <string>
#include <string_view>

namespace calc {

class CalculatorWindow;

// What one edit changed: the texts share `head` leading and `tail` trailing
// bytes, and differ in the middle.
struct TextChange {
    std::size_t head = 0;
    std::size_t tail = 0;
    std::string removed;   // the middle before
    std::string inserted;  // the middle after

    static TextChange Between(std::string_view before, std::string_view after);
    // This change and then `later` as one; `after` is the text after both.
    TextChange FollowedBy(const TextChange& later, std::string_view after) const;
    std::string Before(std::string_view after) const;
    std::string After(std::string_view before) const;
};

class FieldTypingCommand : public QUndoCommand {
public:
    // The field (EditN) and the form already hold the text after the change.
    FieldTypingCommand(CalculatorWindow& window, QString field, TextChange change, int session, const QString& text);

    int id() const override;
    bool mergeWith(const QUndoCommand* other) override;
    void undo() override;
    void redo() override;

private:
    const std::string& Current() const;
    void Show(std::string text);

    CalculatorWindow& window_;
    QString field_;
    TextChange change_;
    int session_;
    bool done_ = true;
};

}  // namespace calc
