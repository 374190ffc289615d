// SPDX-License-Identifier: GPL-3.0-or-later
// A window's undo and redo over the form's field texts. Each step knows the
// document it belongs to: undoing an Open brings back the file before it, its
// name and its saved texts, so a later Save writes each file's own texts only.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "frame/form/field_snapshot.h"
#include "frame/session/text_change.h"

namespace calc {

// The file a window's texts belong to: empty path for a new document. Save As
// changes it in place; Open makes another.
struct DocumentFile {
    std::string path;
    FieldSnapshot saved;  // as last opened or saved; a new document's initial texts
};
using DocumentHandle = std::shared_ptr<DocumentFile>;

class UndoHistory {
public:
    // Texts set as a whole (reset, paste row, a dialog's apply, open): `before`
    // and what the form holds now; the document before and after the change.
    void RecordTexts(const TForm& form, FieldSnapshot before, std::string label, DocumentHandle documentBefore,
                     DocumentHandle documentAfter);
    // A keystroke in `field` (EditN); the form holds the text after it. Keystrokes
    // merge into one step until EndTyping; typed and taken back leaves no step.
    void RecordTyping(const TForm& form, std::string field, TextChange change, std::string label,
                      DocumentHandle document);
    // The next keystroke starts a step of its own (focus left the field, a press).
    void EndTyping() { typingOpen_ = false; }
    void Clear();

    bool CanUndo() const { return !done_.empty(); }
    bool CanRedo() const { return !undone_.empty(); }
    const std::string& UndoLabel() const;
    const std::string& RedoLabel() const;
    std::size_t Count() const { return done_.size() + undone_.size(); }

    // Takes a step back or forward in the form; returns the document the texts
    // now belong to, or null when there was no step.
    DocumentHandle Undo(TForm& form);
    DocumentHandle Redo(TForm& form);

private:
    struct Step {
        std::string label;
        DocumentHandle documentBefore;
        DocumentHandle documentAfter;
        bool typing = false;
        FieldSnapshot before;  // texts steps
        FieldSnapshot after;
        std::string field;  // typing steps
        TextChange change;
    };
    void Push(Step step);

    std::vector<Step> done_;
    std::vector<Step> undone_;
    bool typingOpen_ = false;
};

}  // namespace calc
