// SPDX-License-Identifier: GPL-3.0-or-later
// Input set files: a window's field texts saved as NAME=TEXT lines (the form
// --print writes, escaped as escapes.h says) under a header comment naming the
// program, the version and the decimal separator:
//   # colorcalc input set, version 0.1.0, decimal separator "."
//   edit1=128
// UTF-8; '#' starts a comment line; blank lines, a byte order mark and CRLF line
// ends are accepted. A NAME is a field key or EditN. A file without the header
// (printed output) reads with the form's own decimal separator.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "frame/form/field_snapshot.h"
#include "frame/form/form.h"

namespace calc {

// A file that cannot be read or written, or a bad line: what() names the file,
// and the line where there is one ("u.set:3: no field named ...").
class InputSetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The file's contents: the header, then every field by key, inputs and results,
// in field number order, texts exactly as they stand.
std::string FormatInputSet(const TForm& form, std::string_view program);

// Reads a file's contents without touching the form: the fields it names, by
// EditN in the order first named, number texts converted to the form's decimal
// separator. fileName is for messages. A field named twice takes its last text,
// so memory stays within the contents.
FieldSnapshot ParseInputSet(const TForm& form, std::string_view program, std::string_view contents,
                                           std::string_view fileName);

// Where an input set may come from. A window must never wait, so by default
// only a regular file is read. A script may also read a pipe or device
// (--load <(...)); it then waits for the writer until stopFd, when not -1,
// becomes readable (InputFile throws Stopped).
struct InputSetReading {
    bool streams = false;
    int stopFd = -1;
};

// ParseInputSet of the file at path (bytes, opened as given).
FieldSnapshot ReadInputSetFile(const TForm& form, std::string_view program, const std::string& path,
                                              const InputSetReading& reading = {});

// Sets the named fields, all or nothing: on any error no field changes. Number
// texts written under another decimal separator are converted to the form's.
void LoadInputSetFile(TForm& form, std::string_view program, const std::string& path,
                      const InputSetReading& reading = {});

// Writes every field by key, inputs and results, atomically: a failed write
// leaves the old file as it was.
void SaveInputSetFile(const TForm& form, std::string_view program, const std::string& path);

}  // namespace calc
