// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/window/field_texts_command.h"

#include <utility>

#include "frame/window/qtwindow.h"

namespace calc {

FieldTextsCommand::FieldTextsCommand(CalculatorWindow& window, FieldSnapshot before, const QString& text)
    : QUndoCommand(text), window_(window), before_(std::move(before)), after_(TakeFieldSnapshot(window.Form())) {}

void FieldTextsCommand::undo() {
    window_.TakeFieldTexts();
    after_ = TakeFieldSnapshot(window_.Form());  // with the results calculated since, which redo brings back
    Show(before_);
    done_ = false;
}

void FieldTextsCommand::redo() {
    if (done_) {
        return;  // pushed after the change was made
    }
    Show(after_);
    done_ = true;
}

void FieldTextsCommand::Show(const FieldSnapshot& texts) {
    ApplyFieldSnapshot(window_.Form(), texts);
    window_.ShowFormTexts();
}

}  // namespace calc
