// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/session/press_outcome.h"

#include <cfloat>
#include <cmath>

#include "frame/form/tab_order.h"
#include "frame/numbers/numbers.h"

namespace calc {
namespace {

// Runs a button's handler and, when it fails, works out which field the user should be sent to.
// Press asks the form what kind of fault the click left: a text that is no number is charged to
// the field read last, an overflow goes through OverflowedField, and other faults name no field.
// The form's last fault and last read field are consulted only after a click that returned an
// error.
bool BeyondSingle(const TForm& form, const TEdit& edit) {
    const ParsedNumber parsed = ParseNumber(edit.Text(), form.Settings().decimalSeparator);
    return parsed.valid && Abs(parsed.value) > Extended{FLT_MAX};
}

const TEdit* OverflowedField(const TForm& form) {
    // The field read last may hold a modest value when the overflow arose in the arithmetic, so
    // its size is checked first: 1e39 exceeds FLT_MAX (about 3.4e38), 1e38 does not.
    if (const TEdit* read = form.LastReadField(); read != nullptr && BeyondSingle(form, *read)) {
        return read;
    }
    for (const TControl* stop : TabStops(form)) {
        const TEdit* edit = form.FindEdit(stop->Name());
        const FieldEntry* entry = edit != nullptr ? FindFieldEntry(form.Fields(), edit->Name()) : nullptr;
        if (entry != nullptr && entry->role == FieldRole::Input && BeyondSingle(form, *edit)) {
            return edit;
        }
    }
    // No single input is too large; the press then reports its error with an empty field name.
    return nullptr;
}

}  // namespace

PressOutcome Press(TForm& form, std::string_view button) {
    PressOutcome outcome;
    outcome.error = form.Click(button);
    if (!outcome.error) {
        return outcome;
    }
    const TEdit* field = nullptr;
    switch (form.LastFault()) {
        case TForm::Fault::NotANumber: field = form.LastReadField(); break;
        case TForm::Fault::Overflow: field = OverflowedField(form); break;
        default: break;
    }
    if (field != nullptr) {
        outcome.field = field->Name();
        outcome.fieldLabel = form.AccessibleName(*field);
    }
    return outcome;
}

}  // namespace calc
