// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/form/field_snapshot.h"

namespace calc {

// Copies a form's edit texts into name and text pairs, and sets, compares or diffs them later.
// Snapshots taken here follow the order of Edits(), which lets the comparisons go by position
// instead of searching by name. FormWithSnapshot combines the steps into a new, independent form.
FieldSnapshot TakeFieldSnapshot(const TForm& form) {
    FieldSnapshot snapshot;
    for (const TEdit* edit : form.Edits()) {
        snapshot.emplace_back(edit->Name(), edit->Text());
    }
    return snapshot;
}

FieldSnapshot InitialFieldSnapshot(const TForm& form) {
    FieldSnapshot snapshot;
    for (const TEdit* edit : form.Edits()) {
        // Reads the layout's starting text rather than the edit's current one, so the result does
        // not depend on what the user typed.
        snapshot.emplace_back(edit->Name(), edit->Layout().text);
    }
    return snapshot;
}

void ApplyFieldSnapshot(TForm& form, const FieldSnapshot& snapshot) {
    const std::vector<TEdit*> edits = form.Edits();
    for (std::size_t i = 0; i < snapshot.size(); ++i) {
        const auto& [name, text] = snapshot[i];
        // A whole form's snapshot lines up with its fields, so a batch row's
        // restore needs no lookup by name; a partial one is looked up.
        TEdit& edit = i < edits.size() && edits[i]->Name() == name ? *edits[i] : form.Field(name);
        // Texts are set one by one, so if a later name is unknown and Field throws, the fields
        // before it already hold their new texts.
        edit.SetText(text);
    }
}

bool HoldsFieldSnapshot(const TForm& form, const FieldSnapshot& snapshot) {
    const std::vector<TEdit*> edits = form.Edits();
    // Keeps the indexing below in range, and means that a partial snapshot never counts as held.
    if (edits.size() != snapshot.size()) {
        return false;
    }
    for (std::size_t i = 0; i < edits.size(); ++i) {
        if (edits[i]->Name() != snapshot[i].first || edits[i]->Text() != snapshot[i].second) {
            return false;
        }
    }
    return true;
}

FieldSnapshot ChangedFields(const TForm& form, const FieldSnapshot& before) {
    FieldSnapshot changed;
    const std::vector<TEdit*> edits = form.Edits();
    for (std::size_t i = 0; i < edits.size(); ++i) {
        // Compares by position without checking names, so the snapshot must be a whole one in
        // Edits() order. Fields past its end are reported as changed.
        if (i >= before.size() || edits[i]->Text() != before[i].second) {
            changed.emplace_back(edits[i]->Name(), edits[i]->Text());
        }
    }
    return changed;
}

std::unique_ptr<TForm> FormWithSnapshot(const ProgramInfo& program, const FieldSnapshot& snapshot,
                                        const NumberSettings& settings) {
    std::unique_ptr<TForm> form = program.createForm();
    form->Settings() = settings;
    ApplyFieldSnapshot(*form, snapshot);
    return form;
}

}  // namespace calc
