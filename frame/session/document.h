// SPDX-License-Identifier: GPL-3.0-or-later
// A window's document: the input set file its texts belong to, whether they
// differ from what was saved, the title that says so, and the undo history.
// A view asks the user the questions (which file, save the changes?) and
// shows the texts; what happens to the form and the file is decided here.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "frame/form/program_info.h"
#include "frame/session/undo_history.h"

namespace calc {

class Document {
public:
    Document(const ProgramInfo& program, TForm& form);

    TForm& Form() const { return form_; }
    const std::string& Path() const { return file_->path; }
    // The path's last part; empty for a new document.
    std::string FileName() const;
    // The form's texts differ from the ones last opened or saved.
    bool Modified() const;
    // Open, a dropped file, Open Recent and closing ask about unsaved changes
    // first; the view asks when this says so.
    bool MustAskBeforeDiscarding() const { return Modified(); }
    // "u.battleset<mark> - caption", or "caption<mark>" for a new document. A
    // view whose toolkit hides a placeholder passes it; another passes its mark
    // only while Modified().
    std::string Title(std::string_view caption, std::string_view modifiedMark) const;

    // Reads an input set into the form as one undoable step: undoing it brings
    // back the texts and the file before. Nothing changes when it fails; the
    // error text is returned.
    std::optional<std::string> Open(const std::string& path);
    // An input set named when the program starts: a history of its own, so no
    // undo turns its texts into the initial ones under its name.
    std::optional<std::string> OpenFirst(const std::string& path);
    // Writes the form (results the inputs no longer give saved empty) to path,
    // which the document then names.
    std::optional<std::string> SaveTo(const std::string& path);

    // Texts set by name (key or EditN) as one undoable step.
    void Apply(const FieldSnapshot& texts, std::string label);
    // The user changed a field (EditN) to `text`.
    void Typed(const std::string& field, std::string text);
    // The form's texts changed from `before` (typing a view wrote into the form
    // itself) as one undoable step; nothing when they did not change.
    void Changed(FieldSnapshot before, std::string label);
    void EndTyping() { history_.EndTyping(); }
    bool Undo();
    bool Redo();
    const UndoHistory& History() const { return history_; }

private:
    void Enter(const DocumentHandle& document);

    const ProgramInfo& program_;
    TForm& form_;
    DocumentHandle file_;
    UndoHistory history_;
};

}  // namespace calc
