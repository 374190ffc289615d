// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/win32/chart_window.h"

#include <commctrl.h>
#include <windowsx.h>
#include <gdiplus.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "frame/chart_model/chart_file.h"
#include "frame/chart_model/chart_svg.h"
#include "frame/win32/dpi_change.h"
#include "frame/win32/file_dialog.h"
#include "frame/win32/menu_bar.h"
#include "frame/win32/message_font.h"
#include "frame/win32/place_beside.h"
#include "frame/win32/wide_text.h"
#include "frame/win32/window_class.h"

namespace calc {
namespace {

// Shows a chart as a frame window with a row of buttons over a canvas that paints itself, and
// writes the same kind of picture to files. Route hands window messages to the frame's or the
// canvas's handler; buttons, shortcuts and plot keys all end in Act, which exports, hides the
// window or asks state_ to change and then calls Changed. Zoom, drag and picture live in state_,
// so painting only reads them. The controls must exist before ApplyDpi, which gives them their
// font and lays them out, and the layout before the window is first placed.
constexpr wchar_t kFrameClass[] = L"UnitBalanceChart";
constexpr wchar_t kCanvasClass[] = L"UnitBalanceChartPlot";
// An action's command id is this plus its index in actions_, so the fourth action has id 103;
// buttons, accelerators and tooltips all rely on that mapping.
constexpr int kFirstAction = 100;  // clear of IDOK and IDCANCEL, which the dialog keys send
constexpr UINT_PTR kPauseTimer = 1;
// TextsChanged restarts the timer with this delay, so edits that follow each other faster than
// this lead to one redraw after the last.
constexpr UINT kPauseMilliseconds = 60;
constexpr UINT kCreateTooltips = WM_APP + 1;

// Plain pointers that own nothing: the constructor adds a chart, the destructor takes it out, and
// TakeMessage walks the list.
std::vector<ChartWindow*>& OpenCharts() {
    static std::vector<ChartWindow*> charts;
    return charts;
}

// Whether the plot's own keys (arrows, + and -) are this key: they act only
// while the plot has the focus, as arrows move between buttons elsewhere.
bool IsPlotKey(const Shortcut& key) {
    return key.key == ShortcutKey::Left || key.key == ShortcutKey::Right || key.key == ShortcutKey::Plus ||
           key.key == ShortcutKey::Minus;
}

// Judged by the system's window background, read anew at each call, so a changed colour scheme
// counts as soon as the style is set again.
bool IsDarkTheme() {
    const COLORREF window = GetSysColor(COLOR_WINDOW);
    return IsDarkColour({GetRValue(window), GetGValue(window), GetBValue(window), 255});
}

// DT_CALCRECT measures without drawing and widens the rectangle from 0, so its right edge is the
// width. An & that marks a mnemonic is not counted, just as a button does not show it. The caller
// keeps the font, which must be out of the DC before that is deleted.
int TextWidthIn(HFONT font, const std::wstring& text) {
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, font);
    RECT room = {0, 0, 0, 0};
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &room, DT_CALCRECT | DT_SINGLELINE);
    SelectObject(dc, old);
    DeleteDC(dc);
    return room.right;
}

}  // namespace

// Needs no window: a font for 96 DPI, a fixed size and the style that is not dark make the picture
// independent of monitor and theme.
std::string WriteChartPng(const ChartDefinition& definition, const TForm& form, const std::string& path) {
    const ChartModel model = BuildChartModel(definition, form, {});
    const ChartPainter painter(ViewChartFont(96));
    const ChartPicture picture = DrawChartPicture(model, false, kChartFileWidth, kChartFileHeight, painter.Style(false));
    return WriteEncodedChart(path, painter.Png(picture));
}

ChartWindow::ChartWindow(HWND owner, const ChartDefinition& definition, const TForm& form, std::string program,
                         std::function<std::string()> documentPath)
    : owner_(owner),
      state_(definition, form),
      program_(std::move(program)),
      documentPath_(std::move(documentPath)),
      actions_(ChartActions(definition)) {
    HINSTANCE instance = GetModuleHandleW(nullptr);
    RegisterWindowClassOnce(instance, {.name = kFrameClass, .procedure = &ChartWindow::FrameProcedure, .icon = true});
    // No background: the picture covers it all.
    RegisterWindowClassOnce(instance, {.name = kCanvasClass, .procedure = &ChartWindow::CanvasProcedure,
                                       .cursor = IDC_CROSS, .background = false});
    // Passing this lets Route store the object and fill window_ while the call is still running.
    // The messages sent during creation therefore reach OnFrameMessage before any control exists.
    window_ = CreateWindowExW(0, kFrameClass, Wide(definition.windowTitle).c_str(),
                              WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, CW_USEDEFAULT, CW_USEDEFAULT, 820, 560, owner,
                              nullptr, instance, this);
    // Thrown before the accelerator table is made and before the chart joins the open ones, since
    // a constructor that throws runs no destructor.
    if (window_ == nullptr) {
        throw std::runtime_error("cannot create the chart window");
    }
    std::vector<ACCEL> keys;
    for (std::size_t i = 0; i < actions_.size(); ++i) {
        for (const Shortcut& key : actions_[i].keys) {
            // As accelerators these would be taken wherever the focus is in the window;
            // OnCanvasMessage handles them instead.
            if (!IsPlotKey(key)) {
                keys.push_back(Accelerator(key, static_cast<int>(kFirstAction + i)));
            }
        }
    }
    accelerators_ = CreateAcceleratorTableW(keys.data(), static_cast<int>(keys.size()));
    CreateControls();
    // The owner's DPI counts because the chart will open beside it, while the hidden window may
    // have been created on another monitor.
    ApplyDpi(GetDpiForWindow(owner_ != nullptr ? owner_ : window_));
    // Last, so that TakeMessage meets only charts whose construction is complete.
    OpenCharts().push_back(this);
}

ChartWindow::~ChartWindow() {
    std::erase(OpenCharts(), this);
    // Null when the window already went down with its owner: WM_NCDESTROY cleared the handle.
    if (window_ != nullptr) {
        // With the pointer gone, the messages that DestroyWindow sends go to DefWindowProc and not
        // to an object being taken apart.
        SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
        SetWindowLongPtrW(canvas_, GWLP_USERDATA, 0);
        DestroyWindow(window_);
    }
    if (tooltip_ != nullptr) {
        DestroyWindow(tooltip_);
    }
    if (accelerators_ != nullptr) {
        DestroyAcceleratorTable(accelerators_);
    }
    // After the windows, which use the font without owning it.
    if (font_ != nullptr) {
        DeleteObject(font_);
    }
}

void ChartWindow::CreateControls() {
    HINSTANCE instance = GetModuleHandleW(nullptr);
    for (std::size_t i = 0; i < actions_.size(); ++i) {
        const ChartActionEntry& entry = actions_[i];
        if (entry.text.empty()) {
            continue;  // the plot's keys and Close
        }
        // BS_CHECKBOX does not flip itself when clicked, so a toggle shows what Changed reads from
        // the state, whether a click or a shortcut caused it. BS_PUSHLIKE makes it look like a
        // button that stays down.
        const DWORD style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | (entry.toggle ? BS_CHECKBOX | BS_PUSHLIKE : BS_PUSHBUTTON);
        // For a child window the menu argument carries the control id. It counts in actions_, not
        // in buttons_, since entries without text are skipped. The size stays zero until LayOut.
        HWND button = CreateWindowExW(0, L"BUTTON", Wide(entry.text).c_str(), style, 0, 0, 0, 0, window_,
                                      reinterpret_cast<HMENU>(static_cast<INT_PTR>(kFirstAction + i)), instance, nullptr);
        buttons_.push_back({button, entry.action, entry.separatorBefore});
    }
    // Created after the buttons, so Tab reaches it last. Route fills canvas_ during this call
    // already.
    canvas_ = CreateWindowExW(0, kCanvasClass, L"Chart", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 0, 0, 0, 0, window_,
                              nullptr, instance, this);
}

// The buttons' tooltips (each names its key, as the menus do) and the plot's
// hover text. Made once the chart is on the screen: the first tooltip window of
// a program takes long to make, and is not needed to read the chart.
void ChartWindow::CreateTooltips() {
    tooltip_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP, 0, 0, 0,
                               0, window_, nullptr, GetModuleHandleW(nullptr), nullptr);
    for (const Button& button : buttons_) {
        // The way back from control id to entry; the position in buttons_ would be wrong after a
        // skipped entry.
        const ChartActionEntry& entry = actions_[static_cast<std::size_t>(GetDlgCtrlID(button.handle) - kFirstAction)];
        // An entry without a tooltip of its own must have at least one key, as its first is named
        // here.
        std::wstring tip = Wide(entry.tooltip.empty() ? entry.text + " (" + entry.keys.front().Text() + ")" : entry.tooltip);
        TOOLINFOW tool = {};
        tool.cbSize = sizeof tool;
        // The id is the button's handle, and the tooltip watches that button's mouse messages by
        // itself.
        tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
        tool.hwnd = window_;
        tool.uId = reinterpret_cast<UINT_PTR>(button.handle);
        tool.lpszText = tip.data();
        SendMessageW(tooltip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    }
    TOOLINFOW hover = {};
    hover.cbSize = sizeof hover;
    // A tracking tip appears and moves only when told to, which Hover does. Hover finds it by the
    // same pair of canvas handle and id 1.
    hover.uFlags = TTF_TRACK | TTF_ABSOLUTE;
    hover.hwnd = canvas_;
    hover.uId = 1;
    hover.lpszText = const_cast<wchar_t*>(L"");
    SendMessageW(tooltip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&hover));
    // ApplyDpi has already run without this window, so font and width are set here once; later
    // changes of DPI set them there.
    SendMessageW(tooltip_, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
    SendMessageW(tooltip_, TTM_SETMAXTIPWIDTH, 0, Scale(480));  // several lines
}

// Renews all that depends on the DPI. The order matters: Scale reads dpi_, the style comes from
// the new painter, and LayOut measures the button texts in the new font.
void ChartWindow::ApplyDpi(UINT dpi) {
    // GetDpiForWindow gives 0 for an invalid window. At 96 Scale changes nothing; at 144 it turns
    // 4 into 6.
    dpi_ = dpi == 0 ? 96 : dpi;
    if (font_ != nullptr) {
        DeleteObject(font_);
    }
    font_ = MessageFont(dpi_);
    painter_ = std::make_unique<ChartPainter>(ViewChartFont(dpi_));
    for (const Button& button : buttons_) {
        SendMessageW(button.handle, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
    }
    if (tooltip_ != nullptr) {
        SendMessageW(tooltip_, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
        SendMessageW(tooltip_, TTM_SETMAXTIPWIDTH, 0, Scale(480));
    }
    state_.SetStyle(painter_->Style(IsDarkTheme()));
    LayOut();
}

// The buttons in a row at the top, each as wide as its text, a gap between the
// groups; the plot fills the rest.
void ChartWindow::LayOut() {
    RECT client;
    GetClientRect(window_, &client);
    // The height of a line in the buttons' font sets the height of the row, so a larger message
    // font makes larger buttons.
    TEXTMETRICW metrics = {};
    HDC dc = GetDC(window_);
    HGDIOBJ old = SelectObject(dc, font_);
    GetTextMetricsW(dc, &metrics);
    SelectObject(dc, old);
    ReleaseDC(window_, dc);
    const int margin = Scale(4);
    // With a text height of 15 at 96 DPI a button is 25 high, and the bar with a margin of 4 above
    // and below is 33.
    const int height = metrics.tmHeight + Scale(10);
    int x = margin;
    for (const Button& button : buttons_) {
        if (button.separatorBefore) {
            x += Scale(12);
        }
        wchar_t text[128];
        GetWindowTextW(button.handle, text, 128);
        // The 20 is room for the button's edges, half of it on each side of the text.
        const int width = TextWidthIn(font_, text) + Scale(20);
        MoveWindow(button.handle, x, margin, width, height, TRUE);
        x += width + margin;
    }
    // MinimumWidth and the frame's smallest size read these two, so they hold only once LayOut has
    // run. The width includes the margin after the last button.
    barHeight_ = height + 2 * margin;
    barWidth_ = x;
    // A client area lower than the bar would give a negative height. The canvas gets WM_SIZE from
    // this move and passes its new size to the state.
    MoveWindow(canvas_, 0, barHeight_, client.right, std::max(0L, client.bottom - barHeight_), TRUE);
}

void ChartWindow::Show() {
    // Placing and making the tooltips happen once in the window's life. The message is posted, not
    // sent, so the tooltips wait until messages are next dispatched.
    if (!placed_) {
        placed_ = true;
        PlaceBesideOwner();
        PostMessageW(window_, kCreateTooltips, 0, 0);
    }
    // Before ShowWindow, so the first paint already has the new results.
    if (stale_) {
        stale_ = false;
        state_.Recalculated();  // the texts changed while it was closed
    }
    ShowWindow(window_, SW_SHOWNORMAL);
    RECT shown = {};
    GetWindowRect(window_, &shown);
    if (shown.left != place_.left || shown.top != place_.top) {
        // A window manager may choose its own place for a window it maps; once shown, ours holds.
        SetWindowPos(window_, nullptr, place_.left, place_.top, 0, 0, SWP_NOZORDER | SWP_NOSIZE);
    }
    if (GetForegroundWindow() != window_) {
        SetForegroundWindow(window_);
    }
    // The plot's keys act only with the focus here, so they work as soon as the window opens.
    SetFocus(canvas_);
    Changed();
}

// Needs the button row's width from LayOut. The size asked for is 836 by 608 at 96 DPI and 1254 by
// 912 at 144.
void ChartWindow::PlaceBesideOwner() { place_ = PlaceBeside(window_, owner_, Scale(836), Scale(608), MinimumWidth()); }

// As wide as the row of buttons, and room for a plot.
int ChartWindow::MinimumWidth() const {
    RECT outer = {0, 0, std::max(barWidth_, Scale(320)), 0};
    // Adds the frame's borders at this DPI to the client width. The left edge becomes negative, so
    // the outer width is the difference of both edges; the height is not used.
    AdjustWindowRectExForDpi(&outer, WS_OVERLAPPEDWINDOW, FALSE, 0, dpi_);
    return outer.right - outer.left;
}

void ChartWindow::Recalculated() {
    // A pause still running is covered by this redraw. It also makes the timer fire once, as a
    // Windows timer repeats until it is killed.
    KillTimer(window_, kPauseTimer);
    if (!IsWindowVisible(window_)) {
        stale_ = true;  // drawn when it opens again
        return;
    }
    state_.Recalculated();
    Changed();
}

void ChartWindow::TextsChanged() {
    if (!IsWindowVisible(window_)) {
        stale_ = true;
        return;
    }
    // Setting a timer whose id is already running replaces it, so the pause starts over with each
    // new text.
    SetTimer(window_, kPauseTimer, kPauseMilliseconds, nullptr);
}

// The state works from the path and calls back for the PNG, which needs this window's painter and
// so has the font of its DPI.
std::string ChartWindow::Export(const std::string& path) const {
    return state_.Export(path, [this](const ChartPicture& picture) { return painter_->Png(picture); });
}

void ChartWindow::Changed() {
    // The canvas does not draw its window text; it is there for programs that read windows, such
    // as screen readers.
    SetWindowTextW(canvas_, Wide(state_.Summary()).c_str());
    for (const Button& button : buttons_) {
        if (button.action == ChartAction::Logarithmic || button.action == ChartAction::Alternate) {
            const bool on = button.action == ChartAction::Logarithmic ? state_.Request().logarithmic : state_.Request().alternate;
            // BM_SETCHECK sends no WM_COMMAND, so this does not come back to Act.
            SendMessageW(button.handle, BM_SETCHECK, on ? BST_CHECKED : BST_UNCHECKED, 0);
        }
    }
    InvalidateRect(canvas_, nullptr, FALSE);
}

void ChartWindow::Act(ChartAction action) {
    // Unknown means that the action is no export, and the chain goes on to the others.
    if (const ChartFileType type = ExportTypeOf(action); type != ChartFileType::Unknown) {
        ExportWithDialog(type);
    } else if (action == ChartAction::Close) {
        ShowWindow(window_, SW_HIDE);
        // Hands the activation back to the calculator instead of leaving the choice to Windows.
        SetForegroundWindow(owner_);
    } else if (state_.Do(action)) {
        Changed();
    }
}

// The dialog proposes the name and folder the state chooses; it adds the ending
// and asks before it replaces a file.
void ChartWindow::ExportWithDialog(ChartFileType type) {
    // Indexed by the number of the ChartFileType, so the order must follow that enum. Act never
    // passes Unknown, which has no entry here.
    static const FileKind kKinds[] = {{L"PNG image", L"png"}, {L"SVG image", L"svg"}, {L"CSV data", L"csv"}};
    // Calling an empty std::function throws, so a chart without one proposes a name from an empty
    // path.
    const std::string suggested = state_.SuggestedExportPath(type, documentPath_ ? documentPath_() : std::string(), program_);
    // Read before the dialog opens, since the dialog takes the focus away.
    const HWND focus = GetFocus();
    const std::string chosen = AskForFile(window_, true, kKinds[static_cast<std::size_t>(type)], suggested);
    // Back to the control that had the focus.
    SetForegroundWindow(window_);
    SetFocus(focus != nullptr ? focus : canvas_);
    if (chosen.empty()) {
        return;
    }
    // Export learns the kind of file from the path alone, so its ending has to agree with the type
    // asked for.
    const std::string file = WithChartEnding(chosen, type);
    const std::string error = Export(file);
    if (!error.empty()) {
        MessageBoxW(window_, Wide(error).c_str(), Wide(state_.Definition().windowTitle).c_str(), MB_OK | MB_ICONERROR);
        return;
    }
    state_.Exported(file);
}

void ChartWindow::Hover(int x, int y) {
    // The mouse may move over the plot before kCreateTooltips has been handled.
    if (tooltip_ == nullptr) {
        return;
    }
    const std::wstring text = Wide(state_.HoverText({static_cast<double>(x), static_cast<double>(y)}));
    TOOLINFOW hover = {};
    hover.cbSize = sizeof hover;
    hover.hwnd = canvas_;
    hover.uId = 1;
    if (text.empty()) {
        SendMessageW(tooltip_, TTM_TRACKACTIVATE, FALSE, reinterpret_cast<LPARAM>(&hover));
        // Forgotten along with the hidden tip, so the same text is sent again when it next
        // appears.
        hoverText_.clear();
        return;
    }
    // Moving the mouse over the same text only moves the tip. The member keeps the characters that
    // lpszText points to.
    if (text != hoverText_) {
        hoverText_ = text;
        hover.lpszText = hoverText_.data();
        SendMessageW(tooltip_, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&hover));
    }
    // Below and to the right of the mouse, so the tip does not cover the point it describes.
    POINT at = {x + Scale(16), y + Scale(16)};
    ClientToScreen(canvas_, &at);
    SendMessageW(tooltip_, TTM_TRACKPOSITION, 0, MAKELPARAM(at.x, at.y));
    SendMessageW(tooltip_, TTM_TRACKACTIVATE, TRUE, reinterpret_cast<LPARAM>(&hover));
}

void ChartWindow::PaintCanvas(HDC target) {
    RECT client;
    GetClientRect(canvas_, &client);
    // Drawn off screen first: a redraw while zooming must not flicker.
    HDC dc = CreateCompatibleDC(target);
    // Compatible with the target and not with the new memory DC, whose initial bitmap is
    // monochrome and would give a black and white picture. At least one pixel each way, even for
    // an empty canvas.
    HBITMAP bitmap = CreateCompatibleBitmap(target, std::max(1L, client.right), std::max(1L, client.bottom));
    HGDIOBJ old = SelectObject(dc, bitmap);
    painter_->Paint(dc, state_.Picture());
    // The band holds only the left and right x of the drag; top and height come from the plot, so
    // the axes' labels stay uncovered above and below.
    if (const auto band = state_.DragBand()) {
        const PictureRect& plot = state_.Picture().axes.plot;
        const COLORREF highlight = GetSysColor(COLOR_HIGHLIGHT);
        // Ends with this block, before GDI draws on the same DC again. The alpha of 60 out of 255
        // leaves the curves visible through the band.
        Gdiplus::Graphics graphics(dc);
        Gdiplus::SolidBrush brush(Gdiplus::Color(60, GetRValue(highlight), GetGValue(highlight), GetBValue(highlight)));
        graphics.FillRectangle(&brush, static_cast<Gdiplus::REAL>(band->first), static_cast<Gdiplus::REAL>(plot.top),
                               static_cast<Gdiplus::REAL>(band->second - band->first), static_cast<Gdiplus::REAL>(plot.height));
    }
    if (GetFocus() == canvas_) {
        RECT focus = client;
        InflateRect(&focus, -2, -2);
        // DrawFocusRect inverts pixels, so a second call at the same place would erase the first;
        // here the picture beneath is new each time.
        DrawFocusRect(dc, &focus);
    }
    BitBlt(target, 0, 0, client.right, client.bottom, dc, 0, 0, SRCCOPY);
    // A bitmap cannot be deleted while it is selected into a DC.
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
}

bool ChartWindow::TakeMessage(MSG& message) {
    for (ChartWindow* chart : OpenCharts()) {
        // The handle is null once the owner has taken the window down, although the object may
        // live on.
        if (chart->window_ == nullptr ||
            (message.hwnd != chart->window_ && !IsChild(chart->window_, message.hwnd))) {
            continue;
        }
        // Shortcuts come first, before the dialog manager can take their keys for moving between
        // controls.
        return TranslateAcceleratorW(chart->window_, chart->accelerators_, &message) ||
               IsDialogMessageW(chart->window_, &message);
    }
    return false;
}

// The object that CreateWindowEx was given, which a window's messages go to;
// `handle` learns the window's handle at its first message.
LRESULT ChartWindow::Route(HWND window, UINT message, WPARAM wParam, LPARAM lParam, HWND ChartWindow::*handle,
                           LRESULT (ChartWindow::*handler)(UINT, WPARAM, LPARAM)) {
    // Few messages come earlier than this one, WM_GETMINMAXINFO among them; they find no object
    // yet and get the default treatment.
    if (message == WM_NCCREATE) {
        auto* self = static_cast<ChartWindow*>(reinterpret_cast<const CREATESTRUCTW*>(lParam)->lpCreateParams);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
        // Set before CreateWindowEx returns, so the handlers can use window_ or canvas_ for the
        // rest of the creation.
        self->*handle = window;
    }
    auto* self = reinterpret_cast<ChartWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    return self == nullptr ? DefWindowProcW(window, message, wParam, lParam) : (self->*handler)(message, wParam, lParam);
}

LRESULT CALLBACK ChartWindow::FrameProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return Route(window, message, wParam, lParam, &ChartWindow::window_, &ChartWindow::OnFrameMessage);
}

LRESULT CALLBACK ChartWindow::CanvasProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return Route(window, message, wParam, lParam, &ChartWindow::canvas_, &ChartWindow::OnCanvasMessage);
}

LRESULT ChartWindow::OnFrameMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    // A copy, because WM_NCDESTROY clears window_ and DefWindowProc still needs the handle
    // afterwards.
    const HWND frame = window_;
    switch (message) {
        case WM_COMMAND: {
            const int id = LOWORD(wParam);
            if (id == IDCANCEL) {
                Act(ChartAction::Close);  // Esc through the dialog manager
            } else if (id >= kFirstAction && id < kFirstAction + static_cast<int>(actions_.size())) {
                Act(actions_[static_cast<std::size_t>(id - kFirstAction)].action);
            }
            return 0;
        }
        case WM_SIZE:
            // The frame gets its first size before CreateControls has run.
            if (canvas_ != nullptr) {
                LayOut();
            }
            return 0;
        case WM_SETFOCUS:
            SetFocus(canvas_);
            return 0;
        case WM_GETMINMAXINFO:
            // Also sent during creation, when there is no button row to measure.
            if (canvas_ != nullptr) {
                auto* limits = reinterpret_cast<MINMAXINFO*>(lParam);
                limits->ptMinTrackSize.x = MinimumWidth();
                limits->ptMinTrackSize.y = barHeight_ + Scale(240);
            }
            return 0;
        case kCreateTooltips:
            CreateTooltips();
            return 0;
        case WM_TIMER:
            if (wParam == kPauseTimer) {
                Recalculated();
            }
            return 0;
        case WM_DPICHANGED:
            // The move may lay the window out at the old DPI; ApplyDpi then does it again at the
            // new one.
            MoveToSuggestedPlace(frame, lParam);
            ApplyDpi(HIWORD(wParam));
            return 0;
        case WM_SYSCOLORCHANGE:
        case WM_SETTINGCHANGE:
            // Only colours are renewed here; the font and the layout keep their DPI.
            state_.SetStyle(painter_->Style(IsDarkTheme()));
            InvalidateRect(canvas_, nullptr, FALSE);
            break;
        case WM_CLOSE:
            Act(ChartAction::Close);  // hidden, kept with its zoom for the next View > Chart
            return 0;
        case WM_NCDESTROY:
            // Tells the destructor and TakeMessage that the window is gone.
            window_ = nullptr;
            canvas_ = nullptr;
            break;
        default: break;
    }
    return DefWindowProcW(frame, message, wParam, lParam);
}

LRESULT ChartWindow::OnCanvasMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    const HWND canvas = canvas_;
    switch (message) {
        // Keeps the dialog manager from using the arrows to leave the plot and from taking typed
        // characters as mnemonics. Tab is not asked for, so it still moves on.
        case WM_GETDLGCODE: return DLGC_WANTARROWS | DLGC_WANTCHARS;
        case WM_SIZE:
            // A plot needs room for its axes: a window being created or shrunk to nothing keeps the last layout.
            if (LOWORD(lParam) >= 64 && HIWORD(lParam) >= 64) {
                state_.SetSize(LOWORD(lParam), HIWORD(lParam));
                InvalidateRect(canvas, nullptr, FALSE);
            }
            return 0;
        // Says that the background is done, since PaintCanvas covers every pixel; erasing first
        // would flicker.
        case WM_ERASEBKGND: return 1;
        case WM_PAINT: {
            PAINTSTRUCT paint;
            HDC dc = BeginPaint(canvas, &paint);
            PaintCanvas(dc);
            EndPaint(canvas, &paint);
            return 0;
        }
        case WM_PRINTCLIENT: PaintCanvas(reinterpret_cast<HDC>(wParam)); return 0;
        case WM_SETFOCUS:
        // The focus rectangle is part of the picture and has to appear or go.
        case WM_KILLFOCUS: InvalidateRect(canvas, nullptr, FALSE); return 0;
        case WM_KEYDOWN:
        case WM_CHAR: {
            // The plot's own keys; + and - as typed, whichever key gives them: + is
            // Shift+= on one keyboard and a key of its own on another.
            ShortcutKey key = ShortcutKey::None;
            // Arrows give no WM_CHAR, and the message must be tested with the value: VK_LEFT is
            // 0x25, which as a typed character is the percent sign.
            if (message == WM_KEYDOWN && (wParam == VK_LEFT || wParam == VK_RIGHT)) {
                key = wParam == VK_LEFT ? ShortcutKey::Left : ShortcutKey::Right;
            } else if (message == WM_CHAR && (wParam == L'+' || wParam == L'-')) {
                key = wParam == L'+' ? ShortcutKey::Plus : ShortcutKey::Minus;
            } else {
                break;
            }
            if (const auto action = ActionOfKey(actions_, KeyShortcut(key))) {
                Act(*action);
            }
            return 0;
        }
        case WM_LBUTTONDOWN:
            SetFocus(canvas);
            // With the capture the drag goes on outside the canvas, where x can be negative;
            // GET_X_LPARAM keeps the sign.
            SetCapture(canvas);
            state_.BeginDrag(GET_X_LPARAM(lParam));
            return 0;
        case WM_MOUSEMOVE:
            if (state_.DragBand()) {
                state_.DragTo(GET_X_LPARAM(lParam));
                InvalidateRect(canvas, nullptr, FALSE);
            } else {
                Hover(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
            }
            return 0;
        case WM_LBUTTONUP:
            // Before ReleaseCapture, which sends WM_CAPTURECHANGED at once: its CancelDrag would
            // otherwise drop the drag before it took effect.
            state_.EndDrag(GET_X_LPARAM(lParam));
            ReleaseCapture();
            Changed();
            return 0;
        case WM_CAPTURECHANGED:
            // Another window took the mouse (a dialog, Alt+Tab): the drag is off.
            state_.CancelDrag();
            InvalidateRect(canvas, nullptr, FALSE);
            return 0;
        case WM_MOUSEWHEEL: {
            // The wheel reports screen coordinates, unlike the other mouse messages here. Only the
            // sign of the turn is used, so each message counts as one step.
            POINT at = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
            ScreenToClient(canvas, &at);
            state_.Wheel(at.x, GET_WHEEL_DELTA_WPARAM(wParam) > 0);
            Changed();
            return 0;
        }
        case WM_NCDESTROY: canvas_ = nullptr; break;
        default: break;
    }
    return DefWindowProcW(canvas, message, wParam, lParam);
}

}  // namespace calc
