// SPDX-License-Identifier: GPL-3.0-or-later
// Whether two paths name one file, by the file's identity rather than its
// spelling: links, "a/../b", another case or another drive mapping all count.
#pragma once

#include <string>

namespace calc {

// False when either path names no existing file.
bool SameFile(const std::string& first, const std::string& second);

}  // namespace calc
