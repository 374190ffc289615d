// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/command_line/headless_option_checks.h"

namespace calc {

// Checks names, buttons, file names and --set texts against the form and turns a failure into a
// UsageError with a message for the user. FieldAndText relies on NamedField for the part before
// '=', so both accept and refuse the same names.
const TEdit& NamedField(const TForm& form, std::string_view name) {
    const TEdit* edit = form.FindField(name);
    if (edit == nullptr) {
        if (const std::string derived = DerivedResultIsNoInput(form, name); !derived.empty()) {
            throw UsageError(derived + "; only --print and batch output take it");
        }
        throw UsageError(UnknownNameMessage(form, name));
    }
    return *edit;
}

void CheckPrintable(const TForm& form, std::string_view name) {
    if (!HasResultOrField(form, name)) {
        throw UsageError(UnknownNameMessage(form, name));
    }
}

// A field with no entry in the field table counts as no result.
bool IsResult(const TForm& form, const TEdit& edit) {
    const FieldEntry* entry = FindFieldEntry(form.Fields(), edit.Name());
    return entry != nullptr && entry->role == FieldRole::Result;
}

void CheckButton(const TForm& form, const std::string& button) {
    if (!form.HasHandler(button)) {
        throw UsageError("no button named '" + button + "'");
    }
}

std::string FileName(const Option& option) {
    if (option.value.empty()) {
        throw UsageError(option.spelling + " needs a file name");
    }
    return option.value;
}

std::pair<std::string, std::string> FieldAndText(const TForm& form, const std::string& value) {
    // Only the first '=' splits, so "Edit1=a=b" sets Edit1 to "a=b" and "Edit1=" sets an empty
    // text.
    const std::size_t equals = value.find('=');
    if (equals == std::string::npos) {
        throw UsageError("--set needs NAME=TEXT, got '" + value + "'");
    }
    const TEdit& edit = NamedField(form, value.substr(0, equals));
    return {std::string(edit.Name()), value.substr(equals + 1)};
}

FieldSnapshot LoadedFields(const TForm& form, std::string_view program, const std::string& path) {
    try {
        // A script may load from a pipe (--load <(...)); Ctrl+C ends the wait as usual.
        return ReadInputSetFile(form, program, path, InputSetReading{.streams = true});
    } catch (const InputSetError& error) {
        // Turns the reader's error into the type that callers expect; other exceptions pass
        // through unchanged.
        throw UsageError(error.what(), UsageError::Hint::None);
    }
}

}  // namespace calc
