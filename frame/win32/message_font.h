// SPDX-License-Identifier: GPL-3.0-or-later
// The system's message font, the one the windows and their lists use, and how
// wide a text is in it.
#pragma once

#include <windows.h>

#include <string>

namespace calc {

// The message font at the given DPI; the caller deletes it.
HFONT MessageFont(UINT dpi);

// The advance of a text in the font selected into the DC.
int TextWidth(HDC dc, const std::wstring& text);

}  // namespace calc
