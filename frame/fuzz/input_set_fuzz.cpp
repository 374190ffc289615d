// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes are an input set or an error naming a line: never a crash or a
// hang. A set that loads saves again and loads back to the same texts.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "input_set.h"
#include "keyed_form.h"
#include "output_lines.h"

namespace {

using calc::fuzz::Require;
using calc::testkit::Multiplier;

constexpr std::string_view kSeparators[] = {".", ",", "\xD9\xAB"};

std::string Texts(const calc::TForm& form) {
    std::string texts;
    for (const calc::TEdit* edit : form.Edits()) {
        texts += edit->Text() + '\0';
    }
    return texts;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    // The first byte picks the form's separator, the rest is the file.
    const std::string separator(kSeparators[data[0] % std::size(kSeparators)]);
    const std::string_view contents(reinterpret_cast<const char*>(data + 1), size - 1);
    Multiplier form;
    form.Settings().decimalSeparator = separator;
    try {
        calc::ApplyInputSet(form, calc::ParseInputSet(form, "multiplier", contents, "fuzz.set"));
    } catch (const calc::InputSetError& error) {
        Require(std::string_view(error.what()).substr(0, 9) == "fuzz.set:");
        return 0;
    }
    // Saved files escape NUL and CR: raw ones are a damaged file, never field text.
    Require(contents.find('\0') == std::string_view::npos);
    for (std::size_t cr = contents.find('\r'); cr != std::string_view::npos; cr = contents.find('\r', cr + 1)) {
        Require(cr + 1 == contents.size() || contents[cr + 1] == '\n');
    }
    const std::string saved = calc::FormatInputSet(form, "multiplier");
    calc::fuzz::RequireCleanLines(saved);
    Multiplier again;
    again.Settings().decimalSeparator = separator;
    calc::ApplyInputSet(again, calc::ParseInputSet(again, "multiplier", saved, "saved.set"));
    Require(Texts(again) == Texts(form));
    return 0;
}
