// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/files/input_set.h"

#include <optional>
#include <unordered_map>

#include "frame/files/escapes.h"
#include "frame/form/field_listing.h"
#include "frame/numbers/numbers.h"

namespace calc {
namespace {

// Writes a form's field texts as NAME=TEXT lines under a header comment, and parses such contents
// back into a snapshot. ParseInputSet takes the contents line by line: the bytes are checked
// first, then blank lines and comments are passed over, and what remains must be an assignment to
// a known field. A header before the first assignment can change the file's decimal separator,
// which is applied to the collected texts only after the last line. The first bad line throws, so
// no partial snapshot comes out.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kHeaderTag = " input set";
constexpr std::string_view kSeparatorTag = "decimal separator \"";

struct Header {
    std::string program;
    std::optional<std::string> decimalSeparator;  // the text after the tag, closing quote included
};

// "# colorcalc input set, version 0.1.0, decimal separator ","": nullopt for any
// other comment.
std::optional<Header> ReadHeader(std::string_view line) {
    if (line.substr(0, 2) != "# ") {
        return std::nullopt;
    }
    line.remove_prefix(2);
    const std::size_t tag = line.find(kHeaderTag);
    const std::string_view program = line.substr(0, tag);
    // A program name is one word, so a note such as "# my old input set" stays an ordinary
    // comment.
    if (tag == std::string_view::npos || program.empty() || program.find(' ') != std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view rest = line.substr(tag + kHeaderTag.size());
    // Only the line's end or a comma may follow the tag: "# colorcalc input sets" leaves "s" and
    // is no header.
    if (!rest.empty() && rest[0] != ',') {
        return std::nullopt;
    }
    Header header{std::string(program), std::nullopt};
    const std::size_t separator = rest.find(kSeparatorTag);
    if (separator != std::string_view::npos) {
        const std::size_t from = separator + kSeparatorTag.size();
        header.decimalSeparator = std::string(rest.substr(from, rest.size() - from));
    }
    return header;
}

bool IsBlank(std::string_view line) { return line.find_first_not_of(" \t") == std::string_view::npos; }

std::string_view Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    // substr would throw on npos, so an all-blank text gets its own way out.
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t") + 1 - first);
}

// The header's `"X"` after "decimal separator": "." or ",", or the form's own
// (a locale may have another); nullopt for anything else, which would turn the
// file's numbers into other numbers.
std::optional<std::string> KnownSeparator(std::string_view quoted, const std::string& own) {
    // For an empty or all-blank text, npos + 1 wraps to 0 and leaves nothing, which the size test
    // then turns away.
    quoted = quoted.substr(0, quoted.find_last_not_of(" \t") + 1);
    // The shortest good text is one character and the closing quote; a lone quote would leave an
    // empty separator.
    if (quoted.size() < 2 || quoted.back() != '"') {
        return std::nullopt;
    }
    const std::string separator(quoted.substr(0, quoted.size() - 1));
    if (separator == "." || separator == "," || separator == own) {
        return separator;
    }
    return std::nullopt;
}

}  // namespace

// The texts are written unconverted; the header records the form's separator, which lets
// ParseInputSet convert them for a form that uses another.
std::string FormatInputSet(const TForm& form, std::string_view program) {
    std::string contents = "# " + std::string(program) + std::string(kHeaderTag) + ", version " CALC_VERSION ", " +
                           std::string(kSeparatorTag) + form.Settings().decimalSeparator + "\"\n";
    for (const TEdit* edit : EditsInNumberOrder(form)) {
        contents += std::string(form.KeyOf(*edit)) + "=" + EscapeFieldText(edit->Text()) + "\n";
    }
    return contents;
}

FieldSnapshot ParseInputSet(const TForm& form, std::string_view program, std::string_view contents,
                                           std::string_view fileName) {
    if (contents.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
        contents.remove_prefix(kByteOrderMark.size());
    }
    std::string fileSeparator = form.Settings().decimalSeparator;
    FieldSnapshot assignments;
    // Keyed by the TEdit, because a field may be named once by key and once by EditN, and both
    // must meet in one entry.
    std::unordered_map<const TEdit*, std::size_t> assigned;  // the field's place in assignments
    std::size_t lineNumber = 0;
    // Holds lineNumber by reference, so each message gives the line being read; blank and comment
    // lines count too.
    const auto fail = [&fileName, &lineNumber](const std::string& reason) {
        return InputSetError(std::string(fileName) + ":" + std::to_string(lineNumber) + ": " + reason);
    };
    while (!contents.empty()) {
        ++lineNumber;
        const std::size_t end = contents.find('\n');
        std::string_view line = contents.substr(0, end);
        // On a last line without a line end, end + 1 would wrap to 0, remove nothing and keep the
        // loop going forever.
        contents.remove_prefix(end == std::string_view::npos ? contents.size() : end + 1);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        // Stands before the comment test, so comments must be valid UTF-8 as well.
        if (!IsValidUtf8(line)) {
            throw fail("not UTF-8 text (write other bytes as \\xHH)");
        }
        // Saved files escape these; raw ones are a damaged or foreign file.
        if (line.find('\r') != std::string_view::npos) {
            throw fail("a carriage return inside the line (write it as \\r)");
        }
        if (line.find('\0') != std::string_view::npos) {
            throw fail("a NUL byte (write it as \\x00)");
        }
        if (IsBlank(line)) {
            continue;
        }
        // front() relies on the blank test above, since Trim of a blank line is empty.
        if (Trim(line).front() == '#') {
            // The header counts before the first field only; later it is a comment.
            if (const auto header = ReadHeader(line); header && assignments.empty()) {
                if (header->program != program) {
                    // "an outputcalc input set", "a colorcalc input set"
                    const auto named = [](std::string_view name) {
                        return std::string(name.find_first_of("aeiou") == 0 ? "an " : "a ") + std::string(name) +
                               " input set";
                    };
                    throw fail("this is " + named(header->program) + ", not " + named(program));
                }
                if (header->decimalSeparator) {
                    const auto known = KnownSeparator(*header->decimalSeparator, form.Settings().decimalSeparator);
                    if (!known) {
                        throw fail("the decimal separator must be \".\" or \",\"");
                    }
                    fileSeparator = *known;
                }
            }
            continue;
        }
        // The first '=' ends the name; later ones belong to the text, so a=b=c sets a to b=c.
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) {
            constexpr std::size_t kQuoted = 40;
            throw fail("expected NAME=TEXT, got '" + std::string(line.substr(0, kQuoted)) +
                       (line.size() > kQuoted ? "...'" : "'"));
        }
        const std::string_view name = Trim(line.substr(0, equals));
        if (name.empty()) {
            throw fail("no field name before '='");
        }
        const TEdit* edit = form.FindField(name);
        if (edit == nullptr) {
            throw fail(UnknownFieldMessage(form.Fields(), name));
        }
        std::size_t badAt = 0;
        // Unlike the name, the text is not trimmed: blanks around it are part of it.
        const std::string_view escaped = line.substr(equals + 1);
        std::optional<std::string> text = UnescapeFieldText(escaped, &badAt);
        if (!text) {
            // Four bytes are enough to show the longest escape form, \xHH, whole.
            throw fail("bad escape '" + std::string(escaped.substr(badAt, 4)) +
                       "' (a backslash starts \\\\, \\r, \\n, \\t or \\xHH)");
        }
        // The file's separator rules its numbers: one that is none under it but
        // would read as a number here ("1,000" in a "." file, under ",") is an
        // error, as it is where the file was written, not another number.
        if (fileSeparator != form.Settings().decimalSeparator && !ParseNumber(*text, fileSeparator).valid &&
            ParseNumber(*text, form.Settings().decimalSeparator).valid) {
            throw fail("'" + *text + "' is no number with the file's decimal separator \"" + fileSeparator + "\"");
        }
        // The index is stored before the append, so size() is the place the new entry will get. A
        // repeat overwrites in place: a=1, b=2, a=3 gives a=3, b=2.
        if (const auto [place, added] = assigned.try_emplace(edit, assignments.size()); !added) {
            assignments[place->second].second = std::move(*text);
        } else {
            assignments.emplace_back(edit->Name(), std::move(*text));
        }
    }
    // The separator cannot change after the first assignment, so one pass at the end converts all
    // texts from the same one.
    for (auto& [name, text] : assignments) {
        text = ConvertSeparator(std::move(text), fileSeparator, form.Settings().decimalSeparator);
    }
    return assignments;
}

}  // namespace calc
