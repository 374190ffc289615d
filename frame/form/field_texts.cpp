// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/form/field_texts.h"

#include "frame/form/form.h"

namespace calc {

// Saves, restores and compares a form's edit texts by position alone. No names are stored, so a
// list only fits a form whose Edits() come in the same order as those it was taken from.
FieldTexts TextsOf(const TForm& form) {
    FieldTexts texts;
    for (const TEdit* edit : form.Edits()) {
        texts.push_back(edit->Text());
    }
    return texts;
}

void SetTexts(TForm& form, const FieldTexts& texts) {
    const std::vector<TEdit*> edits = form.Edits();
    // Stops at the shorter of the two: surplus texts are ignored, and fields without a text keep
    // theirs.
    for (std::size_t i = 0; i < edits.size() && i < texts.size(); ++i) {
        edits[i]->SetText(texts[i]);
    }
}

bool HasTexts(const TForm& form, const FieldTexts& texts) {
    const std::vector<TEdit*> edits = form.Edits();
    if (edits.size() != texts.size()) {
        return false;
    }
    for (std::size_t i = 0; i < edits.size(); ++i) {
        if (edits[i]->Text() != texts[i]) {
            return false;
        }
    }
    return true;
}

}  // namespace calc
