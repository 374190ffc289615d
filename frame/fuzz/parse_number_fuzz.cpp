// SPDX-License-Identifier: GPL-3.0-or-later
// Any byte string is a number or no number: never a crash, a hang or a read
// past its end. A valid text that fits a double also writes and reads back.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "frame/numbers/numbers.h"

namespace {

constexpr std::string_view kSeparators[] = {".", ",", "\xD9\xAB"};

void Require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    // The first byte picks the separator, the rest is the text.
    const std::string_view separator = kSeparators[data[0] % std::size(kSeparators)];
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

    const calc::ParsedNumber parsed = calc::ParseNumber(text, separator);
    if (!parsed.valid) {
        return 0;
    }
    Require(!std::isnan(parsed.value) && !std::isinf(parsed.value));
    if (std::fabs(parsed.value) <= 1e308L) {
        const double value = calc::ToDouble(parsed.value);
        const std::string written = calc::FormatNumber(value, separator);
        const calc::ParsedNumber again = calc::ParseNumber(written, separator);
        Require(again.valid);
        Require(calc::FormatNumber(calc::ToDouble(again.value), separator) == written);
    }
    return 0;
}
