// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/batch/base_texts.h"

#include "frame/numbers/numbers.h"

namespace calc {

std::vector<std::pair<std::string, std::string>> BaseTextsUnder(const TForm& form, const std::string& separator) {
    const std::string& formSeparator = form.Settings().decimalSeparator;
    std::vector<std::pair<std::string, std::string>> texts;
    for (const TEdit* edit : form.Edits()) {
        std::string text = edit->Text();
        if (separator != formSeparator && ParseNumber(text, formSeparator).valid) {
            if (const std::size_t at = text.find(formSeparator); at != std::string::npos) {
                text.replace(at, formSeparator.size(), separator);
            }
        }
        texts.emplace_back(std::string(edit->Name()), std::move(text));
    }
    return texts;
}

}  // namespace calc
