// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/batch/batch_row.h"

#include <algorithm>
#include <stdexcept>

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

}  // namespace

BatchRow::BatchRow(TForm& form, std::vector<std::string> presses, std::vector<std::string> prints)
    : form_(form), presses_(std::move(presses)), printNames_(std::move(prints)) {
    if (presses_.empty()) {
        presses_.emplace_back("Button1");
    }
    for (TEdit* edit : form_.Edits()) {
        base_.emplace_back(edit, edit->Text());
    }
    if (printNames_.empty()) {
        for (const FieldEntry& field : form_.Fields()) {
            if (std::ranges::find(presses_, field.writtenBy) != presses_.end()) {
                printNames_.emplace_back(field.key);
            }
        }
    }
    for (const std::string& name : printNames_) {
        printed_.push_back(&form_.Field(name));
    }
}

void BatchRow::BindColumns(std::span<const std::string> header) {
    columns_.clear();
    for (std::size_t i = 0; i < header.size(); ++i) {
        TEdit* field = form_.FindField(header[i]);
        if (field == nullptr && LooksLikeField(form_, header[i])) {
            throw std::invalid_argument("header column " + std::to_string(i + 1) + ": " +
                                        UnknownFieldMessage(form_.Fields(), header[i]));
        }
        columns_.push_back(field);
    }
}

std::vector<std::string> BatchRow::OutputHeader(std::span<const std::string> header) const {
    std::vector<std::string> names(header.begin(), header.end());
    names.insert(names.end(), printNames_.begin(), printNames_.end());
    names.emplace_back("error");
    return names;
}

bool BatchRow::Run(std::span<const std::string> cells, std::vector<std::string>& out) {
    const std::size_t width = columns_.size();
    out.assign(cells.begin(), cells.begin() + static_cast<std::ptrdiff_t>(std::min(width, cells.size())));
    out.resize(width);
    std::string error;
    if (cells.size() > width &&
        std::any_of(cells.begin() + static_cast<std::ptrdiff_t>(width), cells.end(),
                    [](const std::string& cell) { return !cell.empty(); })) {
        error = "the row has " + std::to_string(cells.size()) + " cells, the header " + std::to_string(width);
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
    }
    for (const TEdit* edit : printed_) {
        out.push_back(error.empty() ? edit->Text() : std::string());
    }
    out.push_back(std::move(error));
    return out.back().empty();
}

}  // namespace calc
