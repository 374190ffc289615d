// SPDX-License-Identifier: GPL-3.0-or-later
// One undoable change of field texts (reset, paste row, open, a dialog's apply):
// the texts of all fields before and after, restored as a whole.
#pragma once

#include <QUndoCommand>

#include <string>
#include <vector>

namespace calc {

class CalculatorWindow;
class TForm;

using FieldTexts = std::vector<std::string>;  // every edit field, in declaration order

FieldTexts TextsOf(const TForm& form);
void SetTexts(TForm& form, const FieldTexts& texts);
// Whether the form holds exactly these texts; compares without copying them.
bool HasTexts(const TForm& form, const FieldTexts& texts);

class FieldTextsCommand : public QUndoCommand {
public:
    // The change is already made: `before` is what undo brings back.
    FieldTextsCommand(CalculatorWindow& window, FieldTexts before, const QString& text);

    void undo() override;
    void redo() override;

private:
    void Show(const FieldTexts& texts);

    CalculatorWindow& window_;
    FieldTexts before_;
    FieldTexts after_;
    bool done_ = true;
};

}  // namespace calc
