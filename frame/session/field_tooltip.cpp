// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/session/field_tooltip.h"

#include "frame/form/form.h"
#include "frame/session/result_freshness.h"

namespace calc {
namespace {

// The program's sentence about a result as it stands. A stale result's text
// came from other inputs, so a sentence worked out from these would not match it.
std::string ProgramNote(const TForm& form, std::string_view key) {
    for (const ResultNote& note : form.Layout().resultNotes) {
        if (note.field == key) {
            try {
                return note.text(form);
            } catch (...) {
                return {};  // inputs the press would refuse: the press's box says why
            }
        }
    }
    return {};
}

void AddLine(std::string& tip, const std::string& line) {
    if (!line.empty()) {
        tip += '\n';
        tip += line;
    }
}

}  // namespace

std::string FieldTooltip(const TForm& form, const TEdit& field, const ResultFreshness& freshness,
                         const FieldShown& shown) {
    const std::string_view key = form.KeyOf(field);
    std::string tip(key);
    if (!shown.lengthHint.empty()) {
        AddLine(tip, shown.lengthHint);
    } else if (!shown.wholeText) {
        AddLine(tip, field.Text());
    }
    const std::string stale = freshness.Note(field.Name());
    AddLine(tip, stale);
    if (stale.empty()) {
        AddLine(tip, ProgramNote(form, key));
    }
    return tip;
}

}  // namespace calc
