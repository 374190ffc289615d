// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/form/field_listing.h"

#include <algorithm>
#include <utility>

namespace calc {
namespace {

// Lists a form's fields by the number at the end of their names and renders them as a Markdown
// table. Names are split into a prefix and a number so that sorting is numeric, and
// FieldTableMarkdown writes the sorted fields first, then the derived results.
std::pair<std::string_view, long> NameAndNumber(std::string_view name) {
    // For a name made only of digits, or an empty one, find_last_not_of gives npos, and adding 1
    // wraps to 0, leaving an empty prefix.
    const std::size_t digits = name.find_last_not_of("0123456789") + 1;
    long number = -1;
    // At most nine digits are converted, which fits even a 32-bit long. "Edit12" gives "Edit" and
    // 12; a name without trailing digits keeps -1 and sorts before numbered names with the same
    // prefix.
    if (digits < name.size() && name.size() - digits < 10) {
        number = std::stol(std::string(name.substr(digits)));
    }
    return {name.substr(0, digits), number};
}

// A table cell: a '|' would end the cell early.
std::string Cell(std::string_view text) {
    std::string cell;
    for (const char c : text) {
        if (c == '|') {
            cell += '\\';
        }
        cell += c;
    }
    return cell;
}

}  // namespace

std::vector<TEdit*> EditsInNumberOrder(const TForm& form) {
    std::vector<TEdit*> edits = form.Edits();
    // Comparing numbers puts Edit2 before Edit10, and the stable sort leaves names that compare
    // equal in layout order.
    std::stable_sort(edits.begin(), edits.end(), [](const TEdit* a, const TEdit* b) {
        return NameAndNumber(a->Name()) < NameAndNumber(b->Name());
    });
    return edits;
}

std::string FieldTableMarkdown(const TForm& form) {
    std::string table = "| key | field | kind | name |\n|---|---|---|---|\n";
    for (const TEdit* edit : EditsInNumberOrder(form)) {
        const FieldEntry* entry = FindFieldEntry(form.Fields(), edit->Name());
        // A field missing from the field table is listed as an input.
        const bool result = entry != nullptr && entry->role == FieldRole::Result;
        table += "| " + Cell(form.KeyOf(*edit)) + " | " + Cell(edit->Name()) + " | " +
                 (result ? "result" : "input") + " | " + Cell(form.AccessibleName(*edit)) + " |\n";
    }
    for (const DerivedResult& derived : DerivedResults(form)) {
        table += "| " + Cell(derived.key) + " | - | result, not a window field | " + Cell(derived.name) + " |\n";
    }
    return table;
}

}  // namespace calc
