// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/batch/base_texts.h"

#include <utility>

#include "frame/numbers/numbers.h"

namespace calc {

// Copies the form's field texts into a snapshot and converts the decimal separator in that copy,
// so the form keeps its own texts.
FieldSnapshot BaseTextsUnder(const TForm& form, const std::string& separator) {
    FieldSnapshot texts = TakeFieldSnapshot(form);
    for (auto& [name, text] : texts) {
        text = ConvertSeparator(std::move(text), form.Settings().decimalSeparator, separator);
    }
    return texts;
}

}  // namespace calc
