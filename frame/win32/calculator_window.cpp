// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/win32/calculator_window.h"

#include <commctrl.h>

#include <algorithm>
#include <cstdint>
#include <stdexcept>

#include "frame/session/press_outcome.h"
#include "frame/form/tab_order.h"
#include "frame/platform/decimal_separator.h"
#include "frame/win32/dpi_change.h"
#include "frame/win32/message_font.h"
#include "frame/win32/field_width.h"
#include "frame/win32/wide_text.h"
#include "frame/win32/window_class.h"

namespace calc {
namespace {

constexpr wchar_t kWindowClass[] = L"UnitBalanceCalculator";
constexpr int kFirstControlId = 1000;

// The stored window sizes are outer sizes; these are the sizeable border and
// caption of the classic desktop at 96 DPI that they were laid out with.
constexpr int kFrameWidth = 8;
constexpr int kFrameHeight = 27;

constexpr DWORD kWindowStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;

// How far a caption's ink reaches, drawn in the font: hinting can put a last
// letter's ink past the advance the font reports (by 3 pixels for an 'r' of
// Wine's Liberation Sans), and a label only as wide as the advance cuts it.
int CaptionWidth(HFONT font, const std::wstring& text) {
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ oldFont = SelectObject(dc, font);
    RECT room = {0, 0, 0, 0};
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &room, DT_CALCRECT | DT_NOPREFIX | DT_SINGLELINE);
    const int advance = room.right;
    room.right += room.bottom;  // a line's height is room enough for any overhang
    BITMAPINFO info = {};
    info.bmiHeader = {sizeof info.bmiHeader, room.right, -room.bottom, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    HBITMAP picture = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    int reach = advance;
    if (picture != nullptr) {
        HGDIOBJ oldPicture = SelectObject(dc, picture);
        FillRect(dc, &room, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        SetTextColor(dc, RGB(0, 0, 0));
        SetBkMode(dc, TRANSPARENT);
        DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &room, DT_LEFT | DT_TOP | DT_NOPREFIX | DT_SINGLELINE);
        GdiFlush();
        const auto* pixels = static_cast<const std::uint32_t*>(bits);
        for (int y = 0; y < room.bottom; ++y) {
            for (int x = reach; x < room.right; ++x) {
                if ((pixels[static_cast<std::size_t>(y) * room.right + x] & 0xFFFFFFu) != 0xFFFFFFu) {
                    reach = x + 1;
                }
            }
        }
        SelectObject(dc, oldPicture);
        DeleteObject(picture);
    }
    SelectObject(dc, oldFont);
    DeleteDC(dc);
    return reach;
}

// A group box draws only its frame and caption. Under a window that clips its
// children, nothing else paints its inside, which then shows what the screen
// held there before (black on a fresh display): it fills it first.
LRESULT CALLBACK FilledGroupBox(HWND box, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR) {
    if (message == WM_ERASEBKGND) {
        RECT inside;
        GetClientRect(box, &inside);
        FillRect(reinterpret_cast<HDC>(wParam), &inside, GetSysColorBrush(COLOR_BTNFACE));
        return 1;
    }
    return DefSubclassProc(box, message, wParam, lParam);
}

std::wstring WindowText(HWND control) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(control)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(control, text.data(), static_cast<int>(text.size()))));
    return text;
}

// Draws a control where it lies in the window. Each control prints into a
// picture of its own, at the origin: controls clip to their client rectangle in
// device coordinates. The picture starts as what lies under the control, so a
// group box stays open. A field's sunken edge is drawn here in the classic
// style, since not every system prints a control's frame.
void PrintControl(HDC target, HWND control, HWND window) {
    RECT frame;
    GetWindowRect(control, &frame);
    RECT at = frame;
    MapWindowPoints(HWND_DESKTOP, window, reinterpret_cast<POINT*>(&at), 2);
    const int width = at.right - at.left, height = at.bottom - at.top;
    HDC own = CreateCompatibleDC(target);
    HBITMAP picture = CreateCompatibleBitmap(target, width, height);
    HGDIOBJ previous = SelectObject(own, picture);
    BitBlt(own, 0, 0, width, height, target, at.left, at.top, SRCCOPY);
    if (GetWindowLongW(control, GWL_EXSTYLE) & WS_EX_CLIENTEDGE) {
        RECT edge = {0, 0, width, height};
        DrawEdge(own, &edge, EDGE_SUNKEN, BF_RECT);
    }
    RECT client;
    GetClientRect(control, &client);
    POINT origin = {0, 0};
    ClientToScreen(control, &origin);
    const int insetX = origin.x - frame.left, insetY = origin.y - frame.top;
    HDC inner = CreateCompatibleDC(target);
    HBITMAP innerPicture = CreateCompatibleBitmap(target, client.right, client.bottom);
    HGDIOBJ innerPrevious = SelectObject(inner, innerPicture);
    BitBlt(inner, 0, 0, client.right, client.bottom, own, insetX, insetY, SRCCOPY);
    SendMessageW(control, WM_PRINT, reinterpret_cast<WPARAM>(inner), PRF_CLIENT | PRF_ERASEBKGND | PRF_CHILDREN);
    BitBlt(own, insetX, insetY, client.right, client.bottom, inner, 0, 0, SRCCOPY);
    SelectObject(inner, innerPrevious);
    DeleteObject(innerPicture);
    DeleteDC(inner);
    BitBlt(target, at.left, at.top, width, height, own, 0, 0, SRCCOPY);
    SelectObject(own, previous);
    DeleteObject(picture);
    DeleteDC(own);
}

}  // namespace

CalculatorWindow::CalculatorWindow(TForm& form, HMENU menu) : form_(form) {
    HINSTANCE instance = GetModuleHandleW(nullptr);
    RegisterWindowClassOnce(instance, {.name = kWindowClass, .style = CS_HREDRAW | CS_VREDRAW, .icon = true});
    const WindowLayout& layout = form.Layout();
    window_ = CreateWindowExW(0, kWindowClass, Wide(layout.caption).c_str(), kWindowStyle, layout.left, layout.top,
                              layout.width, layout.height, nullptr, menu, instance, nullptr);
    if (window_ == nullptr) {
        throw std::runtime_error("cannot create the window");
    }
    SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    SetWindowLongPtrW(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&CalculatorWindow::Procedure));
    CreateControls();
    ApplyDpi(GetDpiForWindow(window_));
    FocusFirstStop();
}

CalculatorWindow::~CalculatorWindow() {
    if (window_ != nullptr) {
        SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
        DestroyWindow(window_);
    }
    if (font_ != nullptr) {
        DeleteObject(font_);
    }
}

HWND CalculatorWindow::Control(std::string_view name) const {
    for (const Placed& placed : controls_) {
        if (placed.control->Name() == name) {
            return placed.handle;
        }
    }
    return nullptr;
}

int CalculatorWindow::Scale(int pixels) const { return MulDiv(pixels, static_cast<int>(dpi_), 96); }

void CalculatorWindow::CreateControls() {
    // The dialog manager tabs through the controls in their z-order, and a control
    // earlier in it is drawn over a later one. So the tab stops come first, in tab
    // order, then labels, then group boxes, which lie under everything.
    std::vector<const TControl*> order = TabStops(form_);
    for (const auto& control : form_.Controls()) {
        if (control->Layout().kind == ControlKind::Label) {
            order.push_back(control.get());
        }
    }
    for (const auto& control : form_.Controls()) {
        if (control->Layout().kind == ControlKind::GroupBox) {
            order.push_back(control.get());
        }
    }
    HINSTANCE instance = GetModuleHandleW(nullptr);
    int id = kFirstControlId;
    for (const TControl* control : order) {
        const ControlLayout& layout = control->Layout();
        RECT at96 = {layout.left, layout.top, layout.left + layout.width, layout.top + layout.height};
        // A group box's children are placed inside it; Win32 keeps them the window's own.
        for (std::string_view parent = layout.parent; !parent.empty();) {
            const TControl* box = form_.Find(parent);
            if (box == nullptr) {
                break;
            }
            OffsetRect(&at96, box->Layout().left, box->Layout().top);
            parent = box->Layout().parent;
        }
        const wchar_t* windowClass = L"STATIC";
        DWORD style = WS_CHILD | WS_CLIPSIBLINGS | (CoveredByLaterBox(*control) ? 0 : WS_VISIBLE);
        DWORD extended = 0;
        std::wstring text = Wide(layout.text);
        switch (layout.kind) {
            case ControlKind::Edit:
                windowClass = L"EDIT";
                style |= WS_TABSTOP | ES_AUTOHSCROLL | ES_LEFT;
                extended = WS_EX_CLIENTEDGE;
                text = Wide(static_cast<const TEdit&>(*control).Text());
                break;
            case ControlKind::Label:
                style |= SS_LEFT | SS_NOPREFIX;
                break;
            case ControlKind::Button:
                windowClass = L"BUTTON";
                // Neither default nor cancel: Enter and Esc press nothing.
                style |= WS_TABSTOP | BS_PUSHBUTTON;
                break;
            case ControlKind::GroupBox:
                windowClass = L"BUTTON";
                style |= BS_GROUPBOX;
                break;
        }
        HWND handle = CreateWindowExW(extended, windowClass, text.c_str(), style, 0, 0, 0, 0, window_,
                                      reinterpret_cast<HMENU>(static_cast<INT_PTR>(id++)), instance, nullptr);
        if (layout.kind == ControlKind::Edit) {
            SendMessageW(handle, EM_SETLIMITTEXT, 0, 0);  // no length limit
        } else if (layout.kind == ControlKind::GroupBox) {
            SetWindowSubclass(handle, FilledGroupBox, 0, 0);
        }
        controls_.push_back({control, handle, at96});
    }
}

// A group box covers what was created before it and lies inside it, as on
// Linux; Win32 draws its inside open, so such a control is left hidden.
bool CalculatorWindow::CoveredByLaterBox(const TControl& control) const {
    const ControlLayout& layout = control.Layout();
    bool later = false;
    for (const auto& other : form_.Controls()) {
        if (other.get() == &control) {
            later = true;
            continue;
        }
        const ControlLayout& box = other->Layout();
        if (later && box.kind == ControlKind::GroupBox && box.parent == layout.parent && layout.left >= box.left &&
            layout.top >= box.top && layout.left + layout.width <= box.left + box.width &&
            layout.top + layout.height <= box.top + box.height) {
            return true;
        }
    }
    return false;
}

void CalculatorWindow::ApplyDpi(UINT dpi) {
    dpi_ = dpi == 0 ? 96 : dpi;
    HFONT font = MessageFont(dpi_);
    const WindowLayout& layout = form_.Layout();
    const SIZE client = {Scale(std::max(layout.width - kFrameWidth, 1)), Scale(std::max(layout.height - kFrameHeight, 1))};
    RECT outer = {0, 0, client.cx, client.cy};
    AdjustWindowRectExForDpi(&outer, kWindowStyle, GetMenu(window_) != nullptr, 0, dpi_);
    SetWindowPos(window_, nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    // A narrow window's menu bar takes two lines: grow by what it took.
    RECT got;
    GetClientRect(window_, &got);
    if (got.bottom < client.cy) {
        SetWindowPos(window_, nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top + client.cy - got.bottom,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    for (const Placed& placed : controls_) {
        SendMessageW(placed.handle, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        int width = Scale(placed.at96.right - placed.at96.left);
        if (placed.control->Layout().kind == ControlKind::Label) {
            // Sized to its caption: never cut a caption the system font draws wider.
            width = std::max(width, CaptionWidth(font, WindowText(placed.handle)));
        } else if (placed.control->Layout().kind == ControlKind::Edit) {
            width = std::max(width, FittingFieldWidth(placed.handle, form_, static_cast<const TEdit&>(*placed.control), dpi_));
        }
        SetWindowPos(placed.handle, nullptr, Scale(placed.at96.left), Scale(placed.at96.top), width,
                     Scale(placed.at96.bottom - placed.at96.top), SWP_NOZORDER | SWP_NOACTIVATE);
    }
    if (font_ != nullptr) {
        DeleteObject(font_);
    }
    font_ = font;
    InvalidateRect(window_, nullptr, TRUE);
}

void CalculatorWindow::FocusFirstStop() {
    for (const Placed& placed : controls_) {
        const ControlKind kind = placed.control->Layout().kind;
        if (kind == ControlKind::Edit || kind == ControlKind::Button) {
            // As if tabbed into: the first field starts with its text selected.
            SetFocus(placed.handle);
            lastFocus_ = placed.handle;
            SelectAllIn(placed.handle);
            return;
        }
    }
}

void CalculatorWindow::SelectAllIn(HWND control) {
    for (const Placed& placed : controls_) {
        if (placed.handle == control && placed.control->Layout().kind == ControlKind::Edit) {
            SendMessageW(control, EM_SETSEL, 0, -1);
        }
    }
}

void CalculatorWindow::Show(int showCommand) {
    ShowWindow(window_, showCommand);
    UpdateWindow(window_);
    if (lastFocus_ != nullptr) {
        SetFocus(lastFocus_);
    }
}

void CalculatorWindow::TakeFieldTexts() {
    for (const Placed& placed : controls_) {
        if (placed.control->Layout().kind == ControlKind::Edit) {
            form_.Edit(placed.control->Name()).SetText(Utf8(WindowText(placed.handle)));
        }
    }
}

void CalculatorWindow::ShowFormTexts() {
    for (const Placed& placed : controls_) {
        if (placed.control->Layout().kind == ControlKind::Edit) {
            const std::wstring text = Wide(form_.Edit(placed.control->Name()).Text());
            if (WindowText(placed.handle) != text) {
                SetWindowTextW(placed.handle, text.c_str());
            }
        }
    }
}

void CalculatorWindow::Press(std::string_view button) {
    if (busy_) {
        return;
    }
    busy_ = true;
    TakeFieldTexts();
    const PressOutcome outcome = calc::Press(form_, button);
    lastPressFailed_ = outcome.Failed();
    ShowFormTexts();
    if (outcome.Failed()) {
        // The message as it stands; below it, the field to correct.
        std::string text = *outcome.error;
        if (!outcome.fieldLabel.empty()) {
            text += "\n\nField: " + outcome.fieldLabel;
        }
        MessageBoxW(window_, Wide(text).c_str(), Wide(form_.Layout().applicationTitle).c_str(), MB_OK | MB_ICONERROR);
        if (HWND edit = outcome.field.empty() ? nullptr : Control(outcome.field)) {
            SetFocus(edit);
            SelectAllIn(edit);
        }
    }
    busy_ = false;
    if (afterPress_) {
        afterPress_();
    }
    if (closeWaiting_) {
        closeWaiting_ = false;
        PostMessageW(window_, WM_CLOSE, 0, 0);
    }
}

void CalculatorWindow::Close() {
    if (busy_) {
        closeWaiting_ = true;
    } else {
        PostMessageW(window_, WM_CLOSE, 0, 0);
    }
}

LRESULT CALLBACK CalculatorWindow::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* self = reinterpret_cast<CalculatorWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (self == nullptr) {
        return DefWindowProcW(window, message, wParam, lParam);
    }
    return self->OnMessage(message, wParam, lParam);
}

LRESULT CalculatorWindow::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    // Every change of a field's text reaches the form at once, before the owner
    // hears of it: the form always holds what the window shows.
    if (message == WM_COMMAND && HIWORD(wParam) == EN_CHANGE) {
        for (const Placed& placed : controls_) {
            if (placed.handle == reinterpret_cast<HWND>(lParam)) {
                form_.Edit(placed.control->Name()).SetText(Utf8(WindowText(placed.handle)));
            }
        }
    }
    LRESULT result = 0;
    if (hook_ && hook_(message, wParam, lParam, result)) {
        return result;
    }
    switch (message) {
        case WM_COMMAND:
            if (HIWORD(wParam) == BN_CLICKED && lParam != 0) {
                for (const Placed& placed : controls_) {
                    if (placed.handle == reinterpret_cast<HWND>(lParam) &&
                        placed.control->Layout().kind == ControlKind::Button) {
                        Press(placed.control->Name());
                    }
                }
            }
            return 0;  // IDOK and IDCANCEL from Enter and Esc do nothing
        case WM_CTLCOLORSTATIC:
            // Labels are opaque on the button face, as the window's own face.
            SetBkColor(reinterpret_cast<HDC>(wParam), GetSysColor(COLOR_BTNFACE));
            return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
        case WM_PRINTCLIENT: {
            RECT client;
            GetClientRect(window_, &client);
            FillRect(reinterpret_cast<HDC>(wParam), &client, GetSysColorBrush(COLOR_BTNFACE));
            return 0;
        }
        case WM_ACTIVATE:
            // The focus leaves with the window and comes back where it was.
            if (LOWORD(wParam) == WA_INACTIVE) {
                HWND focus = GetFocus();
                if (focus != nullptr && GetParent(focus) == window_) {
                    lastFocus_ = focus;
                }
            } else if (lastFocus_ != nullptr) {
                SetFocus(lastFocus_);
                return 0;
            }
            break;
        case WM_DPICHANGED:
            MoveToSuggestedPlace(window_, lParam);
            ApplyDpi(HIWORD(wParam));
            return 0;
        case WM_SETTINGCHANGE:
            // The user changed the regional settings: numbers follow the new separator.
            if (lParam != 0 && lstrcmpW(reinterpret_cast<const wchar_t*>(lParam), L"intl") == 0) {
                form_.Settings().decimalSeparator = SystemDecimalSeparator();
            }
            break;
        case WM_CLOSE:
            if (busy_) {
                closeWaiting_ = true;  // the press ends first, then the window closes
                return 0;
            }
            DestroyWindow(window_);
            return 0;
        case WM_DESTROY:
            window_ = nullptr;
            PostQuitMessage(0);
            return 0;
        default:
            break;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}

CalculatorWindow::Image CalculatorWindow::Render() {
    ShowFormTexts();
    // Controls draw nothing while hidden: a window that was never shown is put on
    // the screen for the picture, out of sight and without taking the focus.
    if (!IsWindowVisible(window_)) {
        SetWindowPos(window_, nullptr, -32000, -32000, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        ShowWindow(window_, SW_SHOWNOACTIVATE);
        UpdateWindow(window_);
    }
    RECT client;
    GetClientRect(window_, &client);
    Image image;
    image.width = client.right;
    image.height = client.bottom;
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = image.width;
    info.bmiHeader.biHeight = -image.height;  // top-down rows
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    ReleaseDC(nullptr, screen);
    HGDIOBJ old = SelectObject(dc, bitmap);
    FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
    // Bottom of the z-order first, so what lies above is drawn above.
    HWND first = GetWindow(window_, GW_CHILD);
    for (HWND child = first != nullptr ? GetWindow(first, GW_HWNDLAST) : nullptr; child != nullptr;
         child = GetWindow(child, GW_HWNDPREV)) {
        if (GetWindowLongW(child, GWL_STYLE) & WS_VISIBLE) {
            PrintControl(dc, child, window_);
        }
    }
    GdiFlush();
    const auto* pixels = static_cast<const unsigned char*>(bits);
    image.pixels.assign(pixels, pixels + static_cast<std::size_t>(image.width) * image.height * 4);
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
    return image;
}

}  // namespace calc
