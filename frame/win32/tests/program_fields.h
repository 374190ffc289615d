// SPDX-License-Identifier: GPL-3.0-or-later
// A program's fields found by key in its running window.
#pragma once

#include <windows.h>

#include <string_view>

#include "frame/form/form.h"
#include "frame/win32/tests/program_window.h"

namespace calc::testkit {

// Where a control lies in the window's client area at 96 DPI: a group box's
// children are placed inside it.
inline POINT PlaceOf(const TForm& form, const ControlLayout& layout) {
    POINT at{layout.left, layout.top};
    for (std::string_view parent = layout.parent; !parent.empty();) {
        const ControlLayout& box = form.Find(parent)->Layout();
        at.x += box.left;
        at.y += box.top;
        parent = box.parent;
    }
    return at;
}

inline HWND Field(const ProgramWindow& window, const TForm& form, std::string_view key) {
    const POINT at = PlaceOf(form, form.Field(key).Layout());
    return window.ControlAt(L"Edit", at.x, at.y);
}

}  // namespace calc::testkit
