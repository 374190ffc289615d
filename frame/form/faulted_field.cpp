// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/form/faulted_field.h"

#include <cfloat>
#include <cmath>

#include "frame/numbers/exceptions.h"
#include "frame/numbers/numbers.h"

namespace calc {

// Traces an error text back to the field that caused it, by rebuilding the messages that a failed
// read would give for the field read last and comparing them with the error.
const TEdit* FaultedField(const TForm& form, const std::string& error) {
    const TEdit* read = form.LastReadField();
    if (read == nullptr) {
        return nullptr;
    }
    if (error == ErrorDisplayText(EConvertError(read->Text()).Message())) {
        return read;
    }
    if (error == ErrorDisplayText(EOverflow().Message())) {
        const ParsedNumber parsed = ParseNumber(read->Text(), form.Settings().decimalSeparator);
        // Arithmetic can overflow too, so the field is blamed only if its own number exceeds
        // FLT_MAX (about 3.4e38): 1e39 qualifies, 1e38 does not.
        if (parsed.valid && Abs(parsed.value) > FLT_MAX) {
            return read;
        }
    }
    return nullptr;
}

}  // namespace calc
