// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/batch/batch_row.h"

#include <algorithm>
#include <stdexcept>

#include "frame/numbers/numbers.h"

namespace calc {
namespace {

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return Lower(x) == Lower(y); });
}

// One insertion, deletion, substitution or swap of neighbours turns a into b.
bool OneEditApart(std::string_view a, std::string_view b) {
    if (a.size() > b.size()) {
        std::swap(a, b);
    }
    if (b.size() - a.size() > 1) {
        return false;
    }
    std::size_t i = 0;
    while (i < a.size() && a[i] == b[i]) {
        ++i;
    }
    if (a.size() < b.size()) {
        return a.substr(i) == b.substr(i + 1);
    }
    return a.substr(i + 1) == b.substr(i + 1) ||
           (i + 1 < a.size() && a[i] == b[i + 1] && a[i + 1] == b[i] && a.substr(i + 2) == b.substr(i + 2));
}

// A column meant as a field but naming none must stop the run: a typo passing
// through would leave the field at its base text in every row, silently. Notes
// and names ("unit", "Comment") pass; EditN in any case, key-shaped names with a
// dot, and near misses of a key do not.
bool LooksLikeField(const TForm& form, std::string_view name) {
    if (name.size() > 4 && EqualIgnoringCase(name.substr(0, 4), "edit") &&
        name.find_first_not_of("0123456789", 4) == std::string_view::npos) {
        return true;
    }
    if (name.find('.') != std::string_view::npos &&
        std::ranges::all_of(name, [](char c) {
            return (Lower(c) >= 'a' && Lower(c) <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '.';
        })) {
        return true;
    }
    return std::ranges::any_of(form.Fields(), [name](const FieldEntry& field) {
        return EqualIgnoringCase(name, field.key) || OneEditApart(name, field.key);
    });
}

std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    return first == std::string_view::npos ? std::string_view{}
                                           : text.substr(first, text.find_last_not_of(" \t") + 1 - first);
}

// Why a column that names no field as written was surely meant as one: a name
// with spaces around it, or names joined by another delimiter than the file's
// (a header typed with ';' in a ',' file). Empty when it is a note or a name.
std::string MisspeltField(const TForm& form, std::string_view name) {
    // Built by appending: GCC 12 at -O3 sees a false overlap in "'" + std::string.
    std::string problem(1, '\'');
    problem.append(name).append("' ");
    if (Trimmed(name) != name && form.FindField(Trimmed(name)) != nullptr) {
        return problem.append("has spaces around a field name");
    }
    for (const char delimiter : {',', ';', '\t'}) {
        std::string_view rest = name;
        while (rest.find(delimiter) != std::string_view::npos) {
            const std::string_view part = rest.substr(0, rest.find(delimiter));
            rest.remove_prefix(part.size() + 1);
            if (form.FindField(Trimmed(part)) != nullptr || form.FindField(Trimmed(rest)) != nullptr) {
                problem.append("joins field names with ");
                if (delimiter == '\t') {
                    problem.append("a tab");
                } else {
                    problem.append(1, '\'').append(1, delimiter).append(1, '\'');
                }
                return problem.append(", not the file's delimiter (give --delimiter)");
            }
        }
    }
    return {};
}

// Whether the bytes at text's start are a space or a mark no reader sees: a
// no-break, thin or ideographic space, a zero-width character, a soft hyphen,
// a byte order mark; returns their length, 0 for anything else.
std::size_t InvisibleLength(std::string_view text) {
    const auto byte = [&text](std::size_t i) { return i < text.size() ? static_cast<unsigned char>(text[i]) : 0u; };
    if (byte(0) == 0xC2 && (byte(1) == 0xA0 || byte(1) == 0xAD)) {
        return 2;
    }
    const bool spaces = byte(0) == 0xE2 && byte(1) == 0x80 && ((byte(2) >= 0x80 && byte(2) <= 0x8F) || byte(2) == 0xAF);
    const bool joiners = byte(0) == 0xE2 && byte(1) == 0x81 && (byte(2) == 0x9F || byte(2) == 0xA0);
    const bool ideographic = byte(0) == 0xE3 && byte(1) == 0x80 && byte(2) == 0x80;
    const bool byteOrderMark = byte(0) == 0xEF && byte(1) == 0xBB && byte(2) == 0xBF;
    return spaces || joiners || ideographic || byteOrderMark ? 3 : 0;
}

// A name as a reader compares it: case, spaces, '-', '_' and invisible marks
// left out ("New Unit-Size" and "new_unit_size" fold alike).
std::string Folded(std::string_view name) {
    std::string folded;
    for (std::size_t i = 0; i < name.size();) {
        if (const std::size_t invisible = InvisibleLength(name.substr(i)); invisible > 0) {
            i += invisible;
            continue;
        }
        const char c = name[i++];
        if (c != ' ' && c != '\t' && c != '-' && c != '_') {
            folded += Lower(c);
        }
    }
    return folded;
}

// The field a column names once folded (by key or EditN), nullptr if none.
const TEdit* FieldFoldedAlike(const TForm& form, std::string_view name) {
    const std::string folded = Folded(name);
    for (const TEdit* edit : form.Edits()) {
        if (Folded(form.KeyOf(*edit)) == folded || Folded(edit->Name()) == folded) {
            return edit;
        }
    }
    return nullptr;
}

// A column a batch run writes: a result (by key or EditN, as --print named it),
// or the run's "error".
bool IsOutputColumn(const TForm& form, std::string_view name) {
    if (name == "error" || FindDerivedResult(form, name) != nullptr) {
        return true;
    }
    const FieldEntry* entry = FindFieldEntry(form.Fields(), name);
    return entry != nullptr && entry->role == FieldRole::Result;
}

// The header's cells for a message: a few, each cut short.
std::string HeaderCells(std::span<const std::string> header) {
    constexpr std::size_t kShown = 4;
    constexpr std::size_t kLength = 30;
    std::string cells;
    for (std::size_t i = 0; i < header.size() && i < kShown; ++i) {
        cells += (i > 0 ? ", '" : "'") + header[i].substr(0, kLength) + (header[i].size() > kLength ? "...'" : "'");
    }
    return cells + (header.size() > kShown ? ", ..." : "");
}

// Numbers written with the other usual separator: "1.5" under ",", "1,5" under ".".
std::string_view OtherSeparator(std::string_view separator) { return separator == "." ? "," : "."; }

}  // namespace

std::vector<std::string> DefaultPrints(const TForm& form, const std::vector<std::string>& presses) {
    std::vector<std::string> names;
    for (const FieldEntry& field : form.Fields()) {
        if (std::ranges::find(presses, field.writtenBy) != presses.end()) {
            names.emplace_back(field.key);
        }
    }
    for (const DerivedResult& derived : DerivedResults(form)) {
        if (std::ranges::find(presses, derived.producedBy) != presses.end()) {
            names.emplace_back(derived.key);
        }
    }
    return names;
}

BatchRow::BatchRow(TForm& form, std::vector<std::string> presses, std::vector<std::string> prints)
    : form_(form), presses_(std::move(presses)), printNames_(std::move(prints)) {
    if (presses_.empty()) {
        presses_.emplace_back("Button1");
    }
    for (TEdit* edit : form_.Edits()) {
        base_.emplace_back(edit, edit->Text());
    }
    if (printNames_.empty()) {
        printNames_ = DefaultPrints(form_, presses_);
    }
    for (const std::string& name : printNames_) {
        const DerivedResult* derived = form_.FindField(name) == nullptr ? FindDerivedResult(form_, name) : nullptr;
        printed_.push_back(derived != nullptr ? Printed{nullptr, derived} : Printed{&form_.Field(name), nullptr});
    }
}

void BatchRow::BindColumns(std::span<const std::string> header) {
    columns_.clear();
    recomputed_.clear();
    for (std::size_t i = 0; i < header.size(); ++i) {
        const std::string column = "header column " + std::to_string(i + 1) + ": ";
        TEdit* field = form_.FindField(header[i]);
        // A run's own output runs again: its results and error are worked out anew.
        recomputed_.push_back(IsOutputColumn(form_, header[i]));
        if (recomputed_.back()) {
            columns_.push_back(nullptr);
            continue;
        }
        if (field == nullptr) {
            if (const std::string problem = MisspeltField(form_, header[i]); !problem.empty()) {
                throw std::invalid_argument(column + problem);
            }
            if (EqualIgnoringCase(header[i], "error")) {
                throw std::invalid_argument(column + "'" + header[i] +
                                            "' is the name of the column the run adds; rename the column");
            }
            if (LooksLikeField(form_, header[i])) {
                throw std::invalid_argument(column + UnknownFieldMessage(form_.Fields(), header[i]));
            }
            if (const TEdit* alike = FieldFoldedAlike(form_, header[i])) {
                throw std::invalid_argument(column + "'" + header[i] + "' is no field name as written; write '" +
                                            std::string(form_.KeyOf(*alike)) + "'");
            }
        } else {
            if (const auto earlier = std::ranges::find(columns_, field); earlier != columns_.end()) {
                throw std::invalid_argument("header columns " + std::to_string(earlier - columns_.begin() + 1) +
                                            " and " + std::to_string(i + 1) + " both name '" +
                                            std::string(form_.KeyOf(*field)) + "'");
            }
        }
        columns_.push_back(field);
    }
    if (std::ranges::none_of(columns_, [](const TEdit* field) { return field != nullptr; })) {
        throw std::invalid_argument("the header row names no field (it holds " + HeaderCells(header) +
                                    "); its first row must name input fields by key or EditN");
    }
}

std::vector<std::string> BatchRow::OutputHeader(std::span<const std::string> header) const {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < header.size(); ++i) {
        if (i >= recomputed_.size() || !recomputed_[i]) {
            names.push_back(header[i]);
        }
    }
    names.insert(names.end(), printNames_.begin(), printNames_.end());
    names.emplace_back("error");
    return names;
}

bool BatchRow::Run(std::span<const std::string> cells, std::vector<std::string>& out) {
    const std::size_t width = columns_.size();
    out.clear();
    for (std::size_t i = 0; i < width; ++i) {
        if (!recomputed_[i]) {
            out.push_back(i < cells.size() ? cells[i] : std::string());
        }
    }
    std::string error;
    failedOnSeparator_ = false;
    // Too few cells are as wrong as too many: a lost cell would leave its field
    // at the base text without a word.
    if (cells.size() < width ||
        (cells.size() > width && std::any_of(cells.begin() + static_cast<std::ptrdiff_t>(width), cells.end(),
                                             [](const std::string& cell) { return !cell.empty(); }))) {
        error = "the row has " + std::to_string(cells.size()) + (cells.size() == 1 ? " cell" : " cells") +
                ", the header " + std::to_string(width);
    } else {
        for (auto& [edit, text] : base_) {
            edit->SetText(text);
        }
        for (std::size_t i = 0; i < width && i < cells.size(); ++i) {
            if (columns_[i] != nullptr && !cells[i].empty()) {
                columns_[i]->SetText(cells[i]);
            }
        }
        for (const std::string& button : presses_) {
            if (const auto failure = form_.Click(button)) {
                error = std::string(form_.Layout().applicationTitle) + ": " + *failure;
                break;
            }
        }
        failedOnSeparator_ = !error.empty() && HasOtherSeparatorNumber(cells);
    }
    const std::size_t printedFrom = out.size();
    for (const Printed& printed : printed_) {
        if (!error.empty()) {
            out.emplace_back();
        } else if (printed.field != nullptr) {
            out.push_back(printed.field->Text());
        } else {
            try {
                out.push_back(printed.derived->text(form_));
            } catch (...) {
                error = std::string(form_.Layout().applicationTitle) + ": " + ErrorTextOfCurrentException();
            }
        }
    }
    if (!error.empty()) {
        out.resize(printedFrom);
        out.resize(printedFrom + printed_.size());  // a failed row shows no result at all
    }
    out.push_back(std::move(error));
    return out.back().empty();
}

bool BatchRow::HasOtherSeparatorNumber(std::span<const std::string> cells) const {
    const std::string& separator = form_.Settings().decimalSeparator;
    for (std::size_t i = 0; i < columns_.size() && i < cells.size(); ++i) {
        if (columns_[i] != nullptr && !ParseNumber(cells[i], separator).valid &&
            ParseNumber(cells[i], OtherSeparator(separator)).valid) {
            return true;
        }
    }
    return false;
}

std::string BatchRow::SeparatorOfFailure() const {
    return failedOnSeparator_ ? std::string(OtherSeparator(form_.Settings().decimalSeparator)) : std::string();
}

}  // namespace calc
