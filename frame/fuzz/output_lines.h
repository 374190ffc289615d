// SPDX-License-Identifier: GPL-3.0-or-later
// What every fuzz target of field texts checks of the lines it writes.
#pragma once

#include <cstdlib>
#include <string_view>

#include "frame/files/escapes.h"

namespace calc::fuzz {

inline void Require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

// Valid UTF-8 whose only control character is the line end: no text forges a
// line or reaches the terminal raw.
inline void RequireCleanLines(std::string_view text) {
    Require(IsValidUtf8(text));
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        Require(c == '\n' || (byte >= 0x20 && byte != 0x7F));
    }
}

}  // namespace calc::fuzz
