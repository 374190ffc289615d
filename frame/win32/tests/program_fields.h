// SPDX-License-Identifier: GPL-3.0-or-later
// A program's fields found by key in its running window, and the README's
// battle that the window tests type in.
#pragma once

#include <windows.h>

#include <string_view>
#include <utility>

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

// Unit 1 fires 100 every 10 s at 200 hull and 100 shields; Unit 2 50 every 5 s
// at 150 hull and 50 shields.
inline constexpr std::pair<const char*, const wchar_t*> kReadmeBattle[] = {
    {"unit1.weapon1.damage", L"100"}, {"unit1.weapon1.reload", L"10"}, {"unit1.weapon1.hit_chance", L"1"},
    {"unit1.hull", L"150"},           {"unit1.shields", L"50"},        {"unit2.weapon1.damage", L"50"},
    {"unit2.weapon1.reload", L"5"},   {"unit2.weapon1.hit_chance", L"1"}, {"unit2.hull", L"200"},
    {"unit2.shields", L"100"},
};

}  // namespace calc::testkit
