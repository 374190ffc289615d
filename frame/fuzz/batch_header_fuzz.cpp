// SPDX-License-Identifier: GPL-3.0-or-later
// Any header row binds or is refused with a message: never a crash. A column
// that is let through as a note is no field name in disguise: it differs from
// every key and EditN even with case, spaces, '-', '_' and invisible marks
// left out, since such a column would leave its field at the base text silently.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "frame/batch/batch_row.h"
#include "frame/fuzz/output_lines.h"
#include "frame/testing/multiplier.h"

namespace {

using calc::fuzz::Require;

// What a reader would take for the same name: ASCII letters and digits, lower case.
std::string Letters(std::string_view name) {
    std::string letters;
    for (const char c : name) {
        if ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || c == '.') {
            letters += c;
        } else if (c >= 'A' && c <= 'Z') {
            letters += static_cast<char>(c - 'A' + 'a');
        } else if (c != ' ' && c != '-' && c != '_' && c != '\t' && static_cast<unsigned char>(c) < 0x80) {
            letters += c;  // other ASCII keeps names apart
        }
    }
    return letters;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Cells split at NUL: the CSV reader has already taken quotes and delimiters apart.
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> header;
    for (std::size_t start = 0; start <= bytes.size();) {
        const std::size_t end = std::min(bytes.find('\0', start), bytes.size());
        header.emplace_back(bytes.substr(start, end - start));
        start = end + 1;
    }
    calc::testkit::Multiplier form;
    calc::BatchRow row(form, {}, {});
    try {
        row.BindColumns(header);
    } catch (const std::invalid_argument& error) {
        Require(std::string_view(error.what()).size() > 0);
        return 0;
    }
    for (const std::string& cell : header) {
        if (form.FindField(cell) != nullptr) {
            continue;
        }
        // A note whose bytes beyond ASCII are only marks a reader cannot see would
        // read as the name its letters spell.
        bool onlyMarks = true;
        for (std::size_t i = 0; i < cell.size(); ++i) {
            const auto byte = static_cast<unsigned char>(cell[i]);
            const bool mark = (byte == 0xC2 && i + 1 < cell.size() && static_cast<unsigned char>(cell[i + 1]) == 0xA0) ||
                              (byte == 0xEF && cell.compare(i, 3, "\xEF\xBB\xBF") == 0);
            if (byte >= 0x80 && !mark) {
                onlyMarks = false;
            }
            if (mark) {
                i += byte == 0xC2 ? 1 : 2;
            }
        }
        if (!onlyMarks) {
            continue;
        }
        for (const calc::TEdit* edit : form.Edits()) {
            Require(Letters(cell) != Letters(form.KeyOf(*edit)) && Letters(cell) != Letters(edit->Name()));
        }
    }
    return 0;
}
