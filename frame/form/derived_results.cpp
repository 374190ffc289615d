// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/form/derived_results.h"

#include <stdexcept>
#include <vector>

#include "frame/form/form.h"

namespace calc {

// Looks up and computes results that have no field, using the table in the form's layout. Lookup
// is a linear search by key, and the text is produced by the entry's function at each request, so
// nothing is cached and it follows the form's current texts. ResultText and HasResultOrField put
// fields and derived results behind one name lookup.
std::span<const DerivedResult> DerivedResults(const TForm& form) { return form.Layout().derivedResults; }

const DerivedResult* FindDerivedResult(const TForm& form, std::string_view key) {
    for (const DerivedResult& result : DerivedResults(form)) {
        if (result.key == key) {
            return &result;
        }
    }
    return nullptr;
}

std::optional<std::string> DerivedResultText(const TForm& form, std::string_view key) {
    const DerivedResult* result = FindDerivedResult(form, key);
    if (result == nullptr) {
        return std::nullopt;
    }
    return result->text(form);
}

std::string ResultText(const TForm& form, std::string_view name) {
    // Fields are tried first, so a field hides a derived result of the same name.
    if (const TEdit* edit = form.FindField(name)) {
        return edit->Text();
    }
    // An empty optional means the key is unknown. An exception from the computation itself passes
    // through to the caller instead of becoming the out_of_range below.
    if (std::optional<std::string> text = DerivedResultText(form, name)) {
        return std::move(*text);
    }
    throw std::out_of_range(UnknownNameMessage(form, name));
}

bool HasResultOrField(const TForm& form, std::string_view name) {
    return form.FindField(name) != nullptr || FindDerivedResult(form, name) != nullptr;
}

std::string UnknownNameMessage(const TForm& form, std::string_view name) {
    std::vector<FieldEntry> names(form.Fields().begin(), form.Fields().end());
    for (const DerivedResult& result : DerivedResults(form)) {
        // A derived result has no EditN, so its key fills both name columns and the closest-name
        // search can treat it like a field.
        names.push_back(FieldEntry{result.key, result.key, FieldRole::Result, result.producedBy, result.name});
    }
    return UnknownFieldMessage(names, name);
}

std::string DerivedResultIsNoInput(const TForm& form, std::string_view name) {
    const DerivedResult* result = FindDerivedResult(form, name);
    if (result == nullptr) {
        return {};
    }
    // Built by appending: GCC 12 at -O3 sees a false overlap in "'" + std::string.
    std::string message(1, '\'');
    return message.append(name).append("' is a result that no field shows (").append(result->producedBy).append(
        " computes it)");
}

}  // namespace calc
