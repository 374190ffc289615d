// SPDX-License-Identifier: GPL-3.0-or-later
// How wide a field must be to show the widest text it is meant to hold in the
// window's font: the layout's widths were measured in another font, and a 0–255
// box 25 pixels wide scrolls "128" to "28" in a wider one.
#pragma once

#include <windows.h>

namespace calc {

class TEdit;
class TForm;

// The field's outer width in pixels that shows its initial text and its
// domain's bounds whole (border, margins and caret included); 0 when the
// domain is unbounded, which sets no such width. The font must be set on it.
int FittingFieldWidth(HWND field, const TForm& form, const TEdit& edit, UINT dpi);

}  // namespace calc
