// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/win32/modal_dialog.h"

#include "frame/win32/window_class.h"

namespace calc {
namespace {

// Builds a modal dialog from plain controls and runs its own message loop until it is closed. The
// constructor creates the hidden window and its font, Add places controls in it, and Run shows it
// and lets IsDialogMessageW handle the dialog keys. Procedure finds the object through the
// window's user data and passes commands, cancelling and WM_APP messages to virtual methods, where
// a derived class can call Close to clear running_ and end the loop.
constexpr wchar_t kDialogClass[] = L"UnitBalanceCalculatorDialog";
constexpr DWORD kDialogStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;

}  // namespace

std::wstring ControlText(HWND control) {
    // One extra place for the terminating null; the text is then cut to the count really copied,
    // as the length asked for beforehand may be too high.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(control)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(control, text.data(), static_cast<int>(text.size()))));
    return text;
}

ModalDialog::ModalDialog(HWND owner, const std::wstring& title, int width, int height) : owner_(owner) {
    HINSTANCE instance = GetModuleHandleW(nullptr);
    RegisterWindowClassOnce(instance, {.name = kDialogClass});
    dpi_ = owner != nullptr ? GetDpiForWindow(owner) : 96;
    if (dpi_ == 0) {
        dpi_ = 96;
    }
    // The size given is the client area's, so the frame is added around it: a width of 200 at 144
    // DPI becomes 300 pixels plus borders.
    RECT outer = {0, 0, Scale(width), Scale(height)};
    AdjustWindowRectExForDpi(&outer, kDialogStyle, FALSE, WS_EX_DLGMODALFRAME, dpi_);
    RECT place = {};
    if (owner != nullptr) {
        GetWindowRect(owner, &place);
    }
    dialog_ = CreateWindowExW(WS_EX_DLGMODALFRAME, kDialogClass, title.c_str(), kDialogStyle, place.left + Scale(24),
                              place.top + Scale(48), outer.right - outer.left, outer.bottom - outer.top, owner,
                              nullptr, instance, nullptr);
    SetWindowLongPtrW(dialog_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    // Installed after the user data, so that the first message to arrive here already finds its
    // object.
    SetWindowLongPtrW(dialog_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&ModalDialog::Procedure));
    NONCLIENTMETRICSW metrics = {};
    metrics.cbSize = sizeof metrics;
    SystemParametersInfoForDpi(SPI_GETNONCLIENTMETRICS, metrics.cbSize, &metrics, 0, dpi_);
    font_ = CreateFontIndirectW(&metrics.lfMessageFont);
}

ModalDialog::~ModalDialog() {
    if (dialog_ != nullptr) {
        // The derived part is already destroyed here. Without its pointer the window falls back to
        // DefWindowProcW, so messages sent during DestroyWindow reach no virtual method.
        SetWindowLongPtrW(dialog_, GWLP_USERDATA, 0);
        DestroyWindow(dialog_);
    }
    // The controls use the font until they are destroyed with the window.
    DeleteObject(font_);
}

HWND ModalDialog::Add(const wchar_t* windowClass, const std::wstring& text, DWORD style, int left, int top, int width,
                      int height, int id) {
    const DWORD extended = lstrcmpiW(windowClass, L"EDIT") == 0 ? WS_EX_CLIENTEDGE : 0;
    HWND control = CreateWindowExW(extended, windowClass, text.c_str(), WS_CHILD | WS_VISIBLE | style, Scale(left),
                                   Scale(top), Scale(width), Scale(height), dialog_,
                                   reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
    return control;
}

void ModalDialog::Run() {
    EnableWindow(owner_, FALSE);
    ShowWindow(dialog_, SW_SHOW);
    if (HWND first = GetNextDlgTabItem(dialog_, nullptr, FALSE)) {
        SetFocus(first);
    }
    running_ = true;
    MSG message;
    // Close takes effect once the current message is handled. GetMessageW returns 0 for WM_QUIT
    // and -1 on failure, and both end the loop too.
    while (running_ && GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (!IsDialogMessageW(dialog_, &message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    if (message.message == WM_QUIT) {
        PostQuitMessage(static_cast<int>(message.wParam));  // for the owner's loop
    }
    // Before the dialog is hidden: with the owner still disabled, the system would activate some
    // other window.
    EnableWindow(owner_, TRUE);
    SetActiveWindow(owner_);
    ShowWindow(dialog_, SW_HIDE);
}

void ModalDialog::Close() { running_ = false; }

LRESULT CALLBACK ModalDialog::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* self = reinterpret_cast<ModalDialog*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (self == nullptr) {
        return DefWindowProcW(window, message, wParam, lParam);
    }
    switch (message) {
        case WM_COMMAND:
            // IsDialogMessageW turns Esc into this command, so a button with the id IDCANCEL also
            // ends in OnCancel and not in OnCommand.
            if (LOWORD(wParam) == IDCANCEL) {
                self->OnCancel();
            } else {
                self->OnCommand(LOWORD(wParam), HIWORD(wParam));
            }
            return 0;
        case WM_CLOSE:
            self->OnCancel();
            return 0;
        case DM_GETDEFID:
            // Enter in a field presses the default button, as in the system's
            // dialogs; a window of this class is asked, not told, which it is.
            for (HWND child = GetWindow(window, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
                wchar_t kind[8] = {};
                GetClassNameW(child, kind, 8);
                // The style's low bits mean other things in edits and statics (ES_CENTER).
                if (lstrcmpiW(kind, L"Button") == 0 &&
                    (GetWindowLongW(child, GWL_STYLE) & BS_TYPEMASK) == BS_DEFPUSHBUTTON) {
                    return MAKELRESULT(GetDlgCtrlID(child), DC_HASDEFID);
                }
            }
            return 0;
        case WM_NEXTDLGCTL: {
            // The dialog manager asks for this on a label's access key (Alt+B
            // for "&By changing:"), and a multi-line edit, which takes Tab itself,
            // asks it to move on. Only the system's dialog class answers it:
            // unanswered, the focus would never leave the edit.
            HWND next = LOWORD(lParam) != 0 ? reinterpret_cast<HWND>(wParam)
                                            : GetNextDlgTabItem(window, GetFocus(), wParam != 0);
            if (next != nullptr) {
                SetFocus(next);
            }
            return 0;
        }
        case WM_CTLCOLORSTATIC:
            // Gives labels the dialog's face colour behind the text and around it. The brush
            // belongs to the system and is not to be deleted.
            SetBkColor(reinterpret_cast<HDC>(wParam), GetSysColor(COLOR_BTNFACE));
            return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
        default:
            if (message >= WM_APP) {
                self->OnAppMessage(message, wParam, lParam);
                return 0;
            }
            return DefWindowProcW(window, message, wParam, lParam);
    }
}

}  // namespace calc
