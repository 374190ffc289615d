// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/win32/two_way_question.h"

namespace calc {

// Asks through TaskDialogIndirect with the caller's two buttons plus Cancel, and falls back to
// MessageBoxW when that call fails. Both paths end in the same result: the id of the first or
// second button, or 0.
int AskTwoWay(HWND owner, const TwoWayQuestion& question) {
    const TASKDIALOG_BUTTON buttons[] = {question.first, question.second};
    TASKDIALOGCONFIG config = {};
    config.cbSize = sizeof config;
    config.hwndParent = owner;
    config.dwFlags = TDF_ALLOW_DIALOG_CANCELLATION;
    config.dwCommonButtons = TDCBF_CANCEL_BUTTON;
    config.pszWindowTitle = question.title.c_str();
    config.pszMainIcon = question.icon;
    config.pszContent = question.question.c_str();
    config.pButtons = buttons;
    config.cButtons = 2;
    config.nDefaultButton = question.first.nButtonID;
    int answer = 0;
    if (SUCCEEDED(TaskDialogIndirect(&config, &answer, nullptr, nullptr))) {
        // Escape or Cancel reports IDCANCEL, which becomes 0 here, so neither button may use
        // IDCANCEL or 0 as its id.
        return answer == question.first.nButtonID || answer == question.second.nButtonID ? answer : 0;
    }
    const std::wstring text = question.question + question.boxHint;
    const UINT icon = question.icon == TD_WARNING_ICON ? MB_ICONWARNING : MB_ICONQUESTION;
    answer = MessageBoxW(owner, text.c_str(), question.title.c_str(), MB_YESNOCANCEL | icon);
    return answer == IDYES ? question.first.nButtonID : answer == IDNO ? question.second.nButtonID : 0;
}

}  // namespace calc
