// SPDX-License-Identifier: GPL-3.0-or-later
// A question with two answers and Cancel, the answers' words on the buttons: a
// task dialog, or a message box with Yes, No and Cancel where it is missing.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <string>

namespace calc {

struct TwoWayQuestion {
    std::wstring title;
    std::wstring question;
    PCWSTR icon = TD_WARNING_ICON;
    TASKDIALOG_BUTTON first;   // its id is returned; Yes in the message box
    TASKDIALOG_BUTTON second;  // No in the message box
    std::wstring boxHint;      // added to the message box's question (which is Yes, which No)
};

// The id of the chosen answer; 0 for Cancel.
int AskTwoWay(HWND owner, const TwoWayQuestion& question);

}  // namespace calc
