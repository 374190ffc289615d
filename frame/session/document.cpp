// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/session/document.h"

#include <exception>
#include <utility>

#include "frame/files/input_set.h"
#include "frame/form/current_results.h"

namespace calc {

// The snapshot of the form's present texts is the saved state, so a new document starts
// unmodified. The program and form are held by reference and must outlive the document.
Document::Document(const ProgramInfo& program, TForm& form)
    : program_(program), form_(form), file_(std::make_shared<DocumentFile>(DocumentFile{{}, TakeFieldSnapshot(form)})) {}

std::string Document::FileName() const {
    const std::string& path = file_->path;
    const auto slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool Document::Modified() const { return !HoldsFieldSnapshot(form_, file_->saved); }

std::string Document::Title(std::string_view caption, std::string_view modifiedMark) const {
    if (file_->path.empty()) {
        return std::string(caption) + std::string(modifiedMark);
    }
    return FileName() + std::string(modifiedMark) + " - " + std::string(caption);
}

std::optional<std::string> Document::Open(const std::string& path) {
    // This has to be taken before the load overwrites the texts, as the undo step needs them.
    FieldSnapshot before = TakeFieldSnapshot(form_);
    try {
        LoadInputSetFile(form_, program_.executable, path);
    } catch (const std::exception& error) {
        return error.what();
    }
    const DocumentHandle previous = file_;
    // A new DocumentFile is made rather than the current one changed, because the undo step holds
    // the previous handle and must find its path and saved texts intact.
    file_ = std::make_shared<DocumentFile>(DocumentFile{path, TakeFieldSnapshot(form_)});
    // FileName() reads file_, so the label names the file just opened.
    history_.RecordTexts(form_, std::move(before), "Open " + FileName(), previous, file_);
    return std::nullopt;
}

std::optional<std::string> Document::OpenFirst(const std::string& path) {
    auto error = Open(path);
    if (!error) {
        history_.Clear();
    }
    return error;
}

std::optional<std::string> Document::SaveTo(const std::string& path) {
    try {
        // The results are brought up to date in a copy, so saving leaves the texts in the window's
        // form alone.
        SaveInputSetFile(*CopyWithCurrentResults(program_, form_), program_.executable, path);
    } catch (const std::exception& error) {
        return error.what();
    }
    // Here the shared DocumentFile is changed in place, so undo steps that hold the same handle
    // see the new path and saved texts too. Undoing past a save then shows the document as
    // modified if the texts differ from those saved.
    file_->path = path;
    file_->saved = TakeFieldSnapshot(form_);
    return std::nullopt;
}

// The step is recorded even when the texts end up the same, unlike in Changed. The same file
// stands on both sides, so undoing it does not switch documents.
void Document::Apply(const FieldSnapshot& texts, std::string label) {
    FieldSnapshot before = TakeFieldSnapshot(form_);
    ApplyFieldSnapshot(form_, texts);
    history_.RecordTexts(form_, std::move(before), std::move(label), file_, file_);
}

void Document::Changed(FieldSnapshot before, std::string label) {
    if (!HoldsFieldSnapshot(form_, before)) {
        history_.RecordTexts(form_, std::move(before), std::move(label), file_, file_);
    }
}

void Document::Typed(const std::string& field, std::string text) {
    TEdit& edit = form_.Edit(field);
    // The difference is worked out while the edit still holds its old text and before the new text
    // is moved away.
    TextChange change = TextChange::Between(edit.Text(), text);
    if (change.removed == change.inserted) {
        return;
    }
    edit.SetText(std::move(text));
    history_.RecordTyping(form_, field, std::move(change), "Typing in " + std::string(form_.KeyOf(edit)), file_);
}

// A null handle means the history had no step to take, and the current file stays. Otherwise the
// step's file becomes current, which is how undoing an Open brings back the earlier path and saved
// texts.
void Document::Enter(const DocumentHandle& document) {
    if (document) {
        file_ = document;
    }
}

bool Document::Undo() {
    const DocumentHandle document = history_.Undo(form_);
    Enter(document);
    return document != nullptr;
}

bool Document::Redo() {
    const DocumentHandle document = history_.Redo(form_);
    Enter(document);
    return document != nullptr;
}

}  // namespace calc
