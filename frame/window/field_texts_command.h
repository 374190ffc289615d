// SPDX-License-Identifier: GPL-3.0-or-later
// One undoable change of field texts (reset, paste row, open, a dialog's apply):
// the texts of all fields before and after, restored as a whole.
#pragma once

#include <QUndoCommand>

#include "frame/form/field_snapshot.h"

namespace calc {

class CalculatorWindow;

class FieldTextsCommand : public QUndoCommand {
public:
    // The change is already made: `before` is what undo brings back.
    FieldTextsCommand(CalculatorWindow& window, FieldSnapshot before, const QString& text);

    void undo() override;
    void redo() override;

private:
    void Show(const FieldSnapshot& texts);

    CalculatorWindow& window_;
    FieldSnapshot before_;
    FieldSnapshot after_;
    bool done_ = true;
};

}  // namespace calc
