// SPDX-License-Identifier: GPL-3.0-or-later
// Typing in one field as an undoable step. Keystrokes merge into one step while
// the user stays in the same field (the window starts a new session when the
// focus leaves it or a button is pressed), so Undo takes back a whole entry.
#pragma once

#include <QString>
#include <QUndoCommand>

#include <string>

namespace calc {

class CalculatorWindow;

class FieldTypingCommand : public QUndoCommand {
public:
    // The field (EditN) and the form already hold `after`; undo brings back `before`.
    FieldTypingCommand(CalculatorWindow& window, QString field, std::string before, std::string after, int session,
                       const QString& text);

    int id() const override;
    bool mergeWith(const QUndoCommand* other) override;
    void undo() override;
    void redo() override;

private:
    void Show(const std::string& text);

    CalculatorWindow& window_;
    QString field_;
    std::string before_;
    std::string after_;
    int session_;
    bool done_ = true;
};

}  // namespace calc
