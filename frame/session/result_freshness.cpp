// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/session/result_freshness.h"

#include <algorithm>

#include "frame/files/field_rows.h"
#include "frame/form/current_results.h"

namespace calc {
namespace {

// A button's action as a menu reads it, without its access key mark.
std::string PlainActionName(const TForm& form, std::string_view button) {
    std::string name(form.ActionName(button));
    std::erase(name, '&');
    return name;
}

}  // namespace

// Rebuilds the list from nothing, so IsStale and Note answer for the texts as they were at the
// last call. Call it again after each change to the form.
void ResultFreshness::Update(const ProgramInfo& program, const TForm& form) {
    stale_.clear();
    // The calc:: is needed: inside the class, the member StaleResults hides the free function of
    // that name.
    for (const StaleResult& result : calc::StaleResults(program, form)) {
        stale_.push_back({std::string(result.edit),
                          "Out of date: press " + PlainActionName(form, result.button) + " to update"});
    }
}

// A name that is not in the list counts as current, and so does every field before the first
// Update.
bool ResultFreshness::IsStale(std::string_view edit) const {
    return std::ranges::any_of(stale_, [&](const Stale& stale) { return stale.edit == edit; });
}

std::string ResultFreshness::Note(std::string_view edit) const {
    const auto found = std::ranges::find_if(stale_, [&](const Stale& stale) { return stale.edit == edit; });
    return found == stale_.end() ? std::string() : found->note;
}

// The stale results are emptied in a copy; the form is const here, and its own texts stay as
// shown.
std::string CopiedCurrentRows(const ProgramInfo& program, const TForm& form) {
    return CopiedFieldRows(*CopyWithCurrentResults(program, form));
}

}  // namespace calc
