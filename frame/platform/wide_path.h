// SPDX-License-Identifier: GPL-3.0-or-later
// Paths on Windows: the programs hold them as UTF-8 (the code page their
// manifest asks for); the wide-character API takes UTF-16.
#pragma once

#include <string>

namespace calc {

std::wstring WidePath(const std::string& utf8);

// The C library's errno value nearest to a Windows error code, so messages read
// as they do on other systems ("No space left on device").
int ErrnoOfWindowsError(unsigned long error);

}  // namespace calc
