// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/session/text_change.h"

#include <algorithm>
#include <cstring>
#include <utility>


namespace calc {

namespace {

// Reduces an edit to the bytes that differ between two texts, and rebuilds either text from the
// other one plus the stored middle. A change holds two lengths and two middles, so every reader
// must pass the exact text on the other side of the change; nothing here checks that it fits.
// Merging two consecutive changes needs only the final text, because each change can restore the
// bytes it replaced.
constexpr std::size_t kBlock = 4096;  // compared with memcmp before byte by byte: texts of megabytes

std::size_t CommonHead(std::string_view a, std::string_view b) {
    const std::size_t shorter = std::min(a.size(), b.size());
    std::size_t head = 0;
    while (head + kBlock <= shorter && std::memcmp(a.data() + head, b.data() + head, kBlock) == 0) {
        head += kBlock;
    }
    // Finds the exact end inside the first unequal block, and covers a rest shorter than a block.
    while (head < shorter && a[head] == b[head]) {
        ++head;
    }
    return head;
}

std::size_t CommonTail(std::string_view a, std::string_view b, std::size_t limit) {
    std::size_t tail = 0;
    while (tail + kBlock <= limit &&
           std::memcmp(a.data() + a.size() - tail - kBlock, b.data() + b.size() - tail - kBlock, kBlock) == 0) {
        tail += kBlock;
    }
    while (tail < limit && a[a.size() - 1 - tail] == b[b.size() - 1 - tail]) {
        ++tail;
    }
    return tail;
}

// Bytes [from, to) of the text before `change`, read from the text after it.
std::string SliceBefore(std::string_view after, const TextChange& change, std::size_t from, std::size_t to) {
    const std::size_t removedEnd = change.head + change.removed.size();
    const std::size_t tailStart = change.head + change.inserted.size();  // in `after`
    std::string slice;
    // Walks the earlier text in three parts: shared head, removed middle, shared tail. With
    // "abcdef" changed to "abXf", byte 5 lies at removedEnd and is read at tailStart 3, the "f".
    for (std::size_t at = from; at < to;) {
        if (at < change.head) {
            const std::size_t end = std::min(to, change.head);
            slice.append(after.substr(at, end - at));
            at = end;
        } else if (at < removedEnd) {
            const std::size_t end = std::min(to, removedEnd);
            slice.append(change.removed, at - change.head, end - at);
            at = end;
        } else {
            slice.append(after.substr(tailStart + (at - removedEnd), to - at));
            at = to;
        }
    }
    return slice;
}

}  // namespace

TextChange TextChange::Between(std::string_view before, std::string_view after) {
    TextChange change;
    change.head = CommonHead(before, after);
    // The limit keeps head and tail from overlapping in the shorter text. From "aa" to "aaa" the
    // head is 2 and the limit 0, so "a" is inserted; a tail of 2 would wrap the length of the
    // removed middle.
    change.tail = CommonTail(before, after, std::min(before.size(), after.size()) - change.head);
    change.removed = before.substr(change.head, before.size() - change.head - change.tail);
    change.inserted = after.substr(change.head, after.size() - change.head - change.tail);
    return change;
}

// `later` follows this change; `after` is the text after both. The merged change
// spans both changed middles and reads only them, never the whole text.
TextChange TextChange::FollowedBy(const TextChange& later, std::string_view after) const {
    const std::size_t between = after.size() - later.inserted.size() + later.removed.size();  // the text in between
    TextChange merged;
    merged.head = std::min(head, later.head);
    merged.tail = std::min(tail, later.tail);
    // Bytes of the in-between text outside this change's middle are also those of the first text,
    // so they can stand on either side of `removed`. "abcd" to "aXcd" to "aXcY" gives head 1 and
    // tail 0, then "b" plus "cd" removed and "XcY" inserted.
    merged.removed = SliceBefore(after, later, merged.head, head) + removed +
                     SliceBefore(after, later, between - tail, between - merged.tail);
    merged.inserted = after.substr(merged.head, after.size() - merged.head - merged.tail);
    return merged;
}

std::string TextChange::Before(std::string_view after) const {
    std::string text(after.substr(0, head));
    text += removed;
    text += after.substr(after.size() - tail);
    return text;
}

std::string TextChange::After(std::string_view before) const {
    std::string text(before.substr(0, head));
    text += inserted;
    text += before.substr(before.size() - tail);
    return text;
}

}  // namespace calc
