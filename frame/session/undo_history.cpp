// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/session/undo_history.h"

#include <utility>

namespace calc {
namespace {

// Keeps done and undone steps on two stacks and moves a step from one to the other as it is
// applied to the form. A step for whole texts holds snapshots of the form, a typing step only the
// changed middle of one field. typingOpen_ decides whether the next keystroke may join the last
// step, so whatever ends a run of typing must clear it.
const std::string kNoLabel;

}  // namespace

void UndoHistory::Push(Step step) {
    // Undone steps start from texts that the new step has replaced, so they can no longer be
    // redone.
    undone_.clear();
    done_.push_back(std::move(step));
}

void UndoHistory::RecordTexts(const TForm& form, FieldSnapshot before, std::string label,
                              DocumentHandle documentBefore, DocumentHandle documentAfter) {
    typingOpen_ = false;
    Step step;
    step.label = std::move(label);
    step.documentBefore = std::move(documentBefore);
    step.documentAfter = std::move(documentAfter);
    step.before = std::move(before);
    step.after = TakeFieldSnapshot(form);
    Push(std::move(step));
}

void UndoHistory::RecordTyping(const TForm& form, std::string field, TextChange change, std::string label,
                               DocumentHandle document) {
    // Returning before Push keeps the redo steps when nothing changed.
    if (change.removed == change.inserted) {
        return;
    }
    if (typingOpen_ && undone_.empty() && !done_.empty() && done_.back().typing && done_.back().field == field) {
        Step& last = done_.back();
        // The form already holds the text after this keystroke, which is the final text FollowedBy
        // needs.
        last.change = last.change.FollowedBy(change, form.Edit(field).Text());
        if (last.change.removed == last.change.inserted) {
            done_.pop_back();  // typed and taken back: no step at all
            typingOpen_ = false;
        }
        return;
    }
    Step step;
    step.label = std::move(label);
    // Copied here and moved on the next line; the other order would leave documentBefore null.
    step.documentBefore = document;
    step.documentAfter = std::move(document);
    step.typing = true;
    step.field = std::move(field);
    step.change = std::move(change);
    Push(std::move(step));
    typingOpen_ = true;
}

void UndoHistory::Clear() {
    done_.clear();
    undone_.clear();
    typingOpen_ = false;
}

const std::string& UndoHistory::UndoLabel() const { return done_.empty() ? kNoLabel : done_.back().label; }

const std::string& UndoHistory::RedoLabel() const { return undone_.empty() ? kNoLabel : undone_.back().label; }

DocumentHandle UndoHistory::Undo(TForm& form) {
    if (done_.empty()) {
        return nullptr;
    }
    typingOpen_ = false;
    Step step = std::move(done_.back());
    done_.pop_back();
    if (step.typing) {
        TEdit& edit = form.Edit(step.field);
        // A typing step stores no whole text, so the field must hold exactly what the step left
        // there.
        edit.SetText(step.change.Before(edit.Text()));
    } else {
        step.after = TakeFieldSnapshot(form);  // with the results calculated since, which redo brings back
        ApplyFieldSnapshot(form, step.before);
    }
    // Taken before the step is moved onto the other stack, which would empty its handles.
    DocumentHandle document = step.documentBefore;
    undone_.push_back(std::move(step));
    return document;
}

DocumentHandle UndoHistory::Redo(TForm& form) {
    if (undone_.empty()) {
        return nullptr;
    }
    typingOpen_ = false;
    Step step = std::move(undone_.back());
    undone_.pop_back();
    if (step.typing) {
        TEdit& edit = form.Edit(step.field);
        edit.SetText(step.change.After(edit.Text()));
    } else {
        ApplyFieldSnapshot(form, step.after);
    }
    DocumentHandle document = step.documentAfter;
    done_.push_back(std::move(step));
    return document;
}

}  // namespace calc
