// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/window/field_texts_command.h"

#include <utility>

#include "frame/window/qtwindow.h"

namespace calc {

FieldTexts TextsOf(const TForm& form) {
    FieldTexts texts;
    for (const TEdit* edit : form.Edits()) {
        texts.push_back(edit->Text());
    }
    return texts;
}

void SetTexts(TForm& form, const FieldTexts& texts) {
    const std::vector<TEdit*> edits = form.Edits();
    for (std::size_t i = 0; i < edits.size() && i < texts.size(); ++i) {
        edits[i]->SetText(texts[i]);
    }
}

FieldTextsCommand::FieldTextsCommand(CalculatorWindow& window, FieldTexts before, const QString& text)
    : QUndoCommand(text), window_(window), before_(std::move(before)), after_(TextsOf(window.Form())) {}

void FieldTextsCommand::undo() {
    window_.TakeFieldTexts();
    after_ = TextsOf(window_.Form());  // what the user typed since is part of the step undone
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

void FieldTextsCommand::Show(const FieldTexts& texts) {
    SetTexts(window_.Form(), texts);
    window_.ShowFormTexts();
}

}  // namespace calc
