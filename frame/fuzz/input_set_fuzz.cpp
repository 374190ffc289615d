// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes are an input set or an error naming a line: never a crash or a
// hang. A set that loads saves again and loads back to the same texts.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "frame/files/input_set.h"
#include "frame/numbers/numbers.h"
#include "frame/testing/multiplier.h"
#include "frame/fuzz/output_lines.h"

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

// The separator a header before the first field names, as written up to its
// closing quote; empty when there is none.
std::string_view HeaderSeparator(std::string_view contents) {
    constexpr std::string_view kHeader = "# multiplier input set";
    constexpr std::string_view kTag = "decimal separator \"";
    while (!contents.empty()) {
        std::string_view line = contents.substr(0, contents.find('\n'));
        contents.remove_prefix(std::min(contents.size(), line.size() + 1));
        const std::size_t first = line.find_first_not_of(" \t\r");
        if (first == std::string_view::npos) {
            continue;
        }
        if (line[first] != '#') {
            return {};
        }
        const std::size_t tag = line.find(kTag);
        if (line.starts_with(kHeader) && (line.size() == kHeader.size() || line[kHeader.size()] == ',') &&
            tag != std::string_view::npos) {
            return line.substr(tag + kTag.size());
        }
    }
    return {};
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
        calc::ApplyFieldSnapshot(form, calc::ParseInputSet(form, "multiplier", contents, "fuzz.set"));
    } catch (const calc::InputSetError& error) {
        Require(std::string_view(error.what()).substr(0, 9) == "fuzz.set:");
        return 0;
    }
    // A header's separator that would turn numbers into other numbers ("1") is refused.
    if (const std::string_view named = HeaderSeparator(contents); !named.empty()) {
        const std::string_view value = named.substr(0, named.find('"'));
        Require(value == "." || value == "," || value == separator);
        // Its numbers keep their values; a text that is none under it stays none.
        for (const calc::TEdit* edit : form.Edits()) {
            Require(!calc::ParseNumber(edit->Text(), separator).valid ||
                    calc::ParseNumber(calc::ConvertSeparator(edit->Text(), separator, value), value).valid);
        }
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
    calc::ApplyFieldSnapshot(again, calc::ParseInputSet(again, "multiplier", saved, "saved.set"));
    Require(Texts(again) == Texts(form));
    return 0;
}
