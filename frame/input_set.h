// Input set files: a window's field texts saved as NAME=TEXT lines (the form
// --print writes, escaped as escapes.h says) under a header comment naming the
// program, the version and the decimal separator.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "form.h"

namespace calc {

// A file that cannot be read or written, or a bad line: what() names the file,
// and the line where there is one ("u.set:3: no field named ...").
class InputSetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Sets the named fields, all or nothing: on any error no field changes. Number
// texts written under another decimal separator are converted to the form's.
void LoadInputSetFile(TForm& form, std::string_view program, const std::string& path);

// Writes every field by key, inputs and results, atomically: a failed write
// leaves the old file as it was.
void SaveInputSetFile(const TForm& form, std::string_view program, const std::string& path);

}  // namespace calc
