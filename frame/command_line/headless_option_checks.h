// SPDX-License-Identifier: GPL-3.0-or-later
// The checks an option's value passes before anything runs, shared by the
// headless plan and the batch request; each throws UsageError.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "frame/form/form.h"
#include "frame/command_line/headless_options.h"
#include "frame/files/input_set.h"

namespace calc {

// The field a key or EditN names; a result no field shows is refused too.
const TEdit& NamedField(const TForm& form, std::string_view name);

// --print NAME: a field, or a result no field shows.
void CheckPrintable(const TForm& form, std::string_view name);

// Whether only buttons write the field (kind "result" in the field table).
bool IsResult(const TForm& form, const TEdit& edit);

void CheckButton(const TForm& form, const std::string& button);

// The value of an option that names a file: not empty.
std::string FileName(const Option& option);

// --set NAME=TEXT: the field's EditN and the text.
std::pair<std::string, std::string> FieldAndText(const TForm& form, const std::string& value);

// --load FILE, read whole and checked now; a file that cannot be read is no
// mistake in the options, so its error points nowhere.
FieldSnapshot LoadedFields(const TForm& form, std::string_view program, const std::string& path);

}  // namespace calc
