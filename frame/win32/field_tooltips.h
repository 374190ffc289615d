// SPDX-License-Identifier: GPL-3.0-or-later
// Every field's tooltip in the Win32 window: a tooltip control over the edits
// that asks for its text when it shows (the session's FieldTooltip), so it
// always matches the texts and freshness as they stand.
#pragma once

#include <windows.h>

#include <string>

namespace calc {

class CalculatorWindow;
class ResultFreshness;

class FieldTooltips {
public:
    FieldTooltips(CalculatorWindow& window, const ResultFreshness& freshness);
    ~FieldTooltips();
    FieldTooltips(const FieldTooltips&) = delete;
    FieldTooltips& operator=(const FieldTooltips&) = delete;

    // The window's WM_NOTIFY: answers the tooltip's request for a field's text;
    // false for any other notification.
    bool OnNotify(LPARAM lParam);
    // The text the tooltip shows over a field (EditN), as OnNotify gives it.
    std::wstring TextFor(HWND field) const;
    HWND Handle() const { return tooltip_; }

private:
    CalculatorWindow& window_;
    const ResultFreshness& freshness_;
    HWND tooltip_ = nullptr;
    std::wstring shown_;  // the text handed to the tooltip lives until the next request
};

}  // namespace calc
