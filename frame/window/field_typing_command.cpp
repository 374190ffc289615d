// SPDX-License-Identifier: GPL-3.0-or-later
#include "field_typing_command.h"

#include <utility>

#include "field_edit.h"
#include "qtwindow.h"

namespace calc {

FieldTypingCommand::FieldTypingCommand(CalculatorWindow& window, QString field, std::string before,
                                       std::string after, int session, const QString& text)
    : QUndoCommand(text),
      window_(window),
      field_(std::move(field)),
      before_(std::move(before)),
      after_(std::move(after)),
      session_(session) {}

int FieldTypingCommand::id() const {
    return 0x7970;  // any fixed number; only typing commands merge
}

bool FieldTypingCommand::mergeWith(const QUndoCommand* other) {
    const auto* typing = static_cast<const FieldTypingCommand*>(other);
    if (typing->field_ != field_ || typing->session_ != session_) {
        return false;
    }
    after_ = typing->after_;
    setObsolete(after_ == before_);  // typed and taken back: no step at all
    return true;
}

void FieldTypingCommand::undo() {
    Show(before_);
    done_ = false;
}

void FieldTypingCommand::redo() {
    if (done_) {
        return;  // pushed after the user typed
    }
    Show(after_);
    done_ = true;
}

// The form and the field both change, as typing changed both.
void FieldTypingCommand::Show(const std::string& text) {
    window_.Form().Edit(field_.toStdString()).SetText(text);
    FieldEdit* edit = window_.Field(field_);
    edit->SetFullText(Q(text));
    edit->end(false);
}

}  // namespace calc
