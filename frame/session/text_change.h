// SPDX-License-Identifier: GPL-3.0-or-later
// What one edit of a field's text changed, kept small: a field may hold
// megabytes, and every keystroke is a step of the undo history.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace calc {

// The texts share `head` leading and `tail` trailing bytes, and differ in the middle.
struct TextChange {
    std::size_t head = 0;
    std::size_t tail = 0;
    std::string removed;   // the middle before
    std::string inserted;  // the middle after

    static TextChange Between(std::string_view before, std::string_view after);
    // This change and then `later` as one; `after` is the text after both.
    TextChange FollowedBy(const TextChange& later, std::string_view after) const;
    std::string Before(std::string_view after) const;
    std::string After(std::string_view before) const;
};

}  // namespace calc
