// SPDX-License-Identifier: GPL-3.0-or-later
// Results a program answers beside its window's fields: no field shows them,
// yet scripts print them, batch runs write them, and a view may say them in a
// tooltip or the status bar. Each is computed on demand from the form's texts by
// the program's own handlers, so its digits are the ones the window would show.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace calc {

class TForm;

struct DerivedResult {
    std::string_view key;            // "unit1.time_to_kill", beside the field keys
    std::string_view producedBy;     // the button whose press it belongs to ("Button1")
    std::string_view name;           // "Unit 1, time to kill", as the field table names fields
    // The text from the form's current texts; throws what the handler throws.
    std::string (*text)(const TForm& form);
};

// The form's table (WindowLayout::derivedResults); empty for most programs.
std::span<const DerivedResult> DerivedResults(const TForm& form);

const DerivedResult* FindDerivedResult(const TForm& form, std::string_view key);

// The result's text computed now, or nothing when no derived result has this key.
// Throws as the handler does (ErrorTextOfCurrentException() gives the box's text).
std::optional<std::string> DerivedResultText(const TForm& form, std::string_view key);

// What a result named by key or EditN reads: a field's text, or a derived result
// computed now. Throws std::out_of_range naming the closest name for an unknown one.
std::string ResultText(const TForm& form, std::string_view name);

// Whether a field or a derived result has this name.
bool HasResultOrField(const TForm& form, std::string_view name);

// "no field named 'unit1.time_to_kil' (did you mean 'unit1.time_to_kill'?)", the
// derived results counted among the names.
std::string UnknownNameMessage(const TForm& form, std::string_view name);

// "'unit1.time_to_kill' is a result that no field shows (Button1 computes it)",
// for options and columns that take inputs; empty when the name is no derived result.
std::string DerivedResultIsNoInput(const TForm& form, std::string_view name);

}  // namespace calc
