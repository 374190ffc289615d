// SPDX-License-Identifier: GPL-3.0-or-later
// The clipboard's Unicode text, put and taken.
#pragma once

#include <windows.h>

#include <string>

namespace calc {

void PutClipboardText(HWND owner, const std::string& text);
std::string ClipboardText(HWND owner);

}  // namespace calc
