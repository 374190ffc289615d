// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/win32/table_window.h"

#include <commctrl.h>

#include <exception>
#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

#include "frame/files/atomic_file.h"
#include "frame/table/table_commands.h"
#include "frame/win32/document_window.h"
#include "frame/win32/file_dialog.h"
#include "frame/win32/matchup_picture.h"
#include "frame/win32/menu_bar.h"
#include "frame/win32/message_font.h"
#include "frame/win32/place_beside.h"
#include "frame/win32/modal_dialog.h"
#include "frame/win32/png_image.h"
#include "frame/win32/two_way_question.h"
#include "frame/win32/wide_text.h"
#include "frame/win32/window_keys.h"
#include "frame/win32/window_class.h"

namespace calc {
namespace {

// Runs the units table as a top-level window around one UnitsTable, with a list page and, when the
// table has a matrix, a matchups page. Menu entries, buttons and accelerators arrive in OnMessage
// as WM_COMMAND, pass through OnCommand and end in RunCommand. Commands that change the table then
// call TableChanged, which brings the lists and the title up to date. Closing only hides the
// window; the destructor destroys it.
constexpr wchar_t kWindowClass[] = L"UnitBalanceUnitsTable";

// Menu entries, buttons and shortcuts share a command's number, clear of IDOK and
// IDCANCEL, which the dialog keys send for Enter and Esc.
constexpr int kFirstCommand = 1000;
int CommandId(TableCommand command) { return kFirstCommand + static_cast<int>(command); }
// Upper end of OnCommand's range check: a TableCommand numbered above AddFromWindow would be
// ignored there.
constexpr int kLastCommand = kFirstCommand + static_cast<int>(TableCommand::AddFromWindow);

enum Id : int {
    // The two slots are answers to AskSlot's question, not controls. Everything in this enum stays
    // below kFirstCommand, so OnCommand can tell it from a command.
    kSlot1 = 50,
    kSlot2,
    kTabs = 100,
    kFilter,
    kFilterLabel,
    kStatus,
    kUnitsList,
    kMatchupList,
    kMatchupHint,
};

constexpr int kMargin = 7, kRow = 25, kGap = 6, kTabHeight = 24;

// Each popup belongs to the bar once appended, and the bar to the window created with it, so
// DestroyWindow frees them all.
HMENU BuildMenu(bool matchups) {
    HMENU bar = CreateMenu();
    for (const TableCommandMenu& table : TableCommandMenus(matchups)) {
        HMENU menu = CreatePopupMenu();
        for (const TableCommandEntry& entry : table.entries) {
            if (entry.separatorBefore) {
                AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
            }
            AppendMenuW(menu, MF_STRING, static_cast<UINT_PTR>(CommandId(entry.command)),
                        MenuEntryText(entry.text, entry.shortcuts).c_str());
        }
        AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(menu), Wide(table.title).c_str());
    }
    return bar;
}

// The window-wide keys; the list binds its own (Delete, F2), which a text box keeps.
HACCEL BuildAccelerators(bool matchups) {
    std::vector<ACCEL> keys;
    for (const TableCommandMenu& table : TableCommandMenus(matchups)) {
        for (const TableCommandEntry& entry : table.entries) {
            for (const Shortcut& shortcut : entry.listKeys ? std::vector<Shortcut>{} : entry.shortcuts) {
                keys.push_back(Accelerator(shortcut, CommandId(entry.command)));
            }
        }
    }
    return CreateAcceleratorTableW(keys.data(), static_cast<int>(keys.size()));
}

std::wstring FileNameOf(const std::string& path) {
    // Takes either kind of slash: "C:\lists\orcs.csv" gives "orcs.csv", and a path without a slash
    // is returned whole.
    const std::size_t slash = path.find_last_of("/\\");
    return Wide(slash == std::string::npos ? path : path.substr(slash + 1));
}

}  // namespace

TableWindow::TableWindow(DocumentWindow& document)
    : document_(document),
      table_(document.Program(), document.Calculator().Form().Settings().decimalSeparator) {
    HINSTANCE instance = GetModuleHandleW(nullptr);
    // Redrawn whole on a resize: the controls move with it.
    RegisterWindowClassOnce(instance, {.name = kWindowClass, .style = CS_HREDRAW | CS_VREDRAW, .icon = true});
    window_ = CreateWindowExW(0, kWindowClass, L"", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, CW_USEDEFAULT,
                              CW_USEDEFAULT, 900, 480, nullptr, BuildMenu(table_.Matrix() != nullptr), instance, nullptr);
    // The pointer is stored before the procedure is swapped, so the first message Procedure gets
    // already finds its object. Messages sent during CreateWindowExW come earlier and do not reach
    // OnMessage.
    SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    SetWindowLongPtrW(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&TableWindow::Procedure));
    // The font needs the window's DPI, so it comes after the window, and before CreateControls,
    // which hands it to every control.
    font_ = MessageFont(GetDpiForWindow(window_));
    accelerators_ = BuildAccelerators(table_.Matrix() != nullptr);
    // Read against the calculator's fields: beside it, as on Linux, where there is room.
    PlaceBeside(window_, document_.Handle(), Scale(900), Scale(480), Scale(440));
    CreateControls();
    // The callback holds this, so the destructor has to stop the routing before anything else
    // goes.
    RouteKeysTo(window_, [this](MSG& message) { return TranslateKeys(message); });
    TableChanged();
}

// The order matters. Once the user data is zero, Procedure passes messages to DefWindowProcW, so
// nothing sent during the teardown reaches OnMessage, which uses units_. The font goes last, after
// the controls drawn with it.
TableWindow::~TableWindow() {
    StopRoutingKeysTo(window_);
    SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
    units_.reset();
    DestroyWindow(window_);
    DestroyAcceleratorTable(accelerators_);
    DeleteObject(font_);
}

// Turns a length at 96 DPI into the window's own pixels, rounded to nearest: at 144 DPI, 25
// becomes 38. The DPI is asked each time, so results follow the window to another monitor.
int TableWindow::Scale(int pixels) const { return MulDiv(pixels, static_cast<int>(GetDpiForWindow(window_)), 96); }

void TableWindow::CreateControls() {
    HINSTANCE instance = GetModuleHandleW(nullptr);
    // Controls start with no size, and Layout places them. For a child window the menu argument
    // carries the control's number, which GetDlgItem looks up later. The order of creation is also
    // the order in which Tab visits them.
    const auto add = [&](const wchar_t* windowClass, const wchar_t* text, DWORD style, int id, DWORD extended = 0) {
        HWND control = CreateWindowExW(extended, windowClass, text, WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0, window_,
                                       reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, nullptr);
        SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
        return control;
    };
    if (table_.Matrix() != nullptr) {
        tabs_ = add(WC_TABCONTROLW, L"", WS_CLIPSIBLINGS, kTabs);
        for (const wchar_t* page : {L"Units", L"Matchups"}) {
            TCITEMW item = {};
            item.mask = TCIF_TEXT;
            item.pszText = const_cast<wchar_t*>(page);
            // Inserting at the current count appends, so Units gets index 0 and Matchups 1, the
            // same numbers that page_ and ShowPage use.
            SendMessageW(tabs_, TCM_INSERTITEMW, static_cast<WPARAM>(SendMessageW(tabs_, TCM_GETITEMCOUNT, 0, 0)),
                         reinterpret_cast<LPARAM>(&item));
        }
    }
    // Has to run before Layout, whose lookups with at() throw for a button that was not measured.
    MeasureButtons();
    for (const TableButton& button : TableButtons(TablePage::Units)) {
        add(L"Button", Wide(button.text).c_str(), WS_TABSTOP | BS_PUSHBUTTON, CommandId(button.command));
    }
    add(L"Static", L"F&ilter:", SS_RIGHT, kFilterLabel);
    filter_ = add(L"Edit", L"", WS_TABSTOP | ES_AUTOHSCROLL, kFilter, WS_EX_CLIENTEDGE);
    units_ = std::make_unique<UnitsList>(window_, kUnitsList, table_, font_);
    units_->onChanged = [this] { TableChanged(); };
    units_->onRefused = [this](const std::string& why) { SetStatus(why); };
    // Delete is left out of the accelerator table, so the list reports it here and it runs like
    // the menu entry.
    units_->onDeleteKey = [this] { OnCommand(CommandId(TableCommand::Delete), 0); };
    status_ = add(L"Static", L"", SS_LEFTNOWORDWRAP | SS_NOPREFIX, kStatus);
    // The second page's buttons and hint start hidden because page_ starts at 0. Without a matrix
    // matchups_ stays null, which the other methods take as the sign that there is no second page.
    if (table_.Matrix() != nullptr) {
        for (const TableButton& button : TableButtons(TablePage::Matchups)) {
            ShowWindow(add(L"Button", Wide(button.text).c_str(), WS_TABSTOP | BS_PUSHBUTTON, CommandId(button.command)),
                       SW_HIDE);
        }
        ShowWindow(add(L"Static", Wide(MatchupsHint()).c_str(), SS_LEFT | SS_NOPREFIX, kMatchupHint), SW_HIDE);
        matchups_ = std::make_unique<MatchupList>(window_, kMatchupList, table_, font_);
        matchups_->onOpenBattle = [this](std::size_t row, std::size_t column) { OpenBattle(row, column); };
    }
    Layout();
}

// Each button as wide as its words in the window's font.
void TableWindow::MeasureButtons() {
    // Both pages are measured, whether or not the second exists. At 96 DPI words 75 pixels wide
    // give a button of 95, while words of 30 give the minimum of 60.
    HDC dc = GetDC(window_);
    HGDIOBJ oldFont = SelectObject(dc, font_);
    for (const TablePage page : {TablePage::Units, TablePage::Matchups}) {
        for (const TableButton& button : TableButtons(page)) {
            std::wstring words = Wide(button.text);
            std::erase(words, L'&');  // the access key's mark takes no room
            buttonWidths_[CommandId(button.command)] = std::max(Scale(60), TextAdvance(dc, words) + Scale(20));
        }
    }
    // The old font goes back in before the device context is released, so that font_ is not left
    // selected and can be deleted later.
    SelectObject(dc, oldFont);
    ReleaseDC(window_, dc);
}

// Places both pages in the same area whichever is showing, so ShowPage only has to show and hide.
// left and top act as a cursor that the helpers below move along the row.
void TableWindow::Layout() {
    if (!units_) {
        return;  // placed beside the calculator before its controls exist
    }
    RECT client;
    GetClientRect(window_, &client);
    const int margin = Scale(kMargin), row = Scale(kRow), gap = Scale(kGap);
    int top = margin;
    if (tabs_ != nullptr) {
        MoveWindow(tabs_, 0, 0, client.right, Scale(kTabHeight), TRUE);
        top = Scale(kTabHeight) + margin;
    }
    int left = margin;
    const auto place = [&](int id, int width, bool fits = true) {
        MoveWindow(GetDlgItem(window_, id), left, top, Scale(width), row, TRUE);
        left += fits ? Scale(width) + gap : 0;
    };
    const auto placeButtons = [&](TablePage page) {
        for (const TableButton& button : TableButtons(page)) {
            const int id = CommandId(button.command);
            MoveWindow(GetDlgItem(window_, id), left, top, buttonWidths_.at(id), row, TRUE);
            left += buttonWidths_.at(id) + gap;
        }
    };
    placeButtons(TablePage::Units);
    // The filter group keeps to the right edge unless the buttons need the room. At 96 DPI in a
    // client area 900 wide, with buttons ending well before, the label starts at 900 - 7 - 250 =
    // 643 and the box at 643 + 45 + 6 = 694, leaving it 199 wide.
    left = std::max(left + gap, static_cast<int>(client.right) - margin - Scale(250));
    top += Scale(4);  // the label's text on the field's line
    place(kFilterLabel, 45);
    top -= Scale(4);
    MoveWindow(filter_, left, top + Scale(1), client.right - margin - left, row - Scale(2), TRUE);
    // Back to the left edge: the matchup buttons share the row with the unit buttons, as only one
    // set is visible at a time.
    left = margin;
    if (matchups_) {
        placeButtons(TablePage::Matchups);
    }
    // The hint wraps beside the buttons in a narrow window, and the matrix makes room for it.
    HWND hint = GetDlgItem(window_, kMatchupHint);
    const int hintWidth = std::max(0, static_cast<int>(client.right) - left - margin);
    // The hint is at least as tall as the rest of its row. Without a matchups page hint is null,
    // so nothing is measured and the MoveWindow below has no effect.
    const int hintHeight = std::max(row - Scale(5), hint ? WrappedTextHeight(hint, font_, hintWidth) : 0);
    MoveWindow(hint, left, top + Scale(5), hintWidth, hintHeight, TRUE);
    const int statusHeight = Scale(18);
    const auto placeList = [&](HWND list, int listTop) {
        // Clamped at zero, since a very low window would otherwise give a negative height.
        const int listHeight = std::max(0, static_cast<int>(client.bottom) - listTop - statusHeight - margin);
        MoveWindow(list, margin, listTop, client.right - 2 * margin, listHeight, TRUE);
    };
    placeList(units_->Handle(), top + row + margin);
    if (matchups_) {
        // Starts below the taller of buttons and hint. At 96 DPI with tabs, top is 31, so a hint
        // 45 high puts the matrix at 31 + 50 + 7 = 88 instead of 63.
        placeList(matchups_->Handle(), top + std::max(row, Scale(5) + hintHeight) + margin);
    }
    MoveWindow(status_, margin, client.bottom - statusHeight - Scale(3), client.right - 2 * margin, statusHeight, TRUE);
}

void TableWindow::Show() {
    closed_ = false;
    ShowWindow(window_, IsIconic(window_) ? SW_RESTORE : SW_SHOW);
    SetForegroundWindow(window_);
    // page_ leaves 0 only through ShowPage, which does nothing without matchups_, so the matrix
    // exists whenever it is asked for here.
    SetFocus(page_ == 0 ? units_->Handle() : matchups_->Handle());
}

void TableWindow::ShowPage(int page) {
    if (!matchups_) {
        return;
    }
    page_ = page;
    // Needed when the page is turned by key or command. TCM_SETCURSEL sends no TCN_SELCHANGE, so
    // this does not call ShowPage again.
    SendMessageW(tabs_, TCM_SETCURSEL, static_cast<WPARAM>(page), 0);
    const int shown = page == 0 ? SW_SHOW : SW_HIDE, hidden = page == 0 ? SW_HIDE : SW_SHOW;
    for (const TableButton& button : TableButtons(TablePage::Units)) {
        ShowWindow(GetDlgItem(window_, CommandId(button.command)), shown);
    }
    for (const int id : {kFilterLabel, kFilter, kUnitsList}) {
        ShowWindow(GetDlgItem(window_, id), shown);
    }
    for (const TableButton& button : TableButtons(TablePage::Matchups)) {
        ShowWindow(GetDlgItem(window_, CommandId(button.command)), hidden);
    }
    for (const int id : {kMatchupHint, kMatchupList}) {
        ShowWindow(GetDlgItem(window_, id), hidden);
    }
    SetFocus(page == 0 ? units_->Handle() : matchups_->Handle());
}

void TableWindow::TableChanged() {
    units_->Refresh();
    if (matchups_) {
        matchups_->Refresh();
    }
    UpdateTitle();
    // Clears the previous message, so a caller with something to report sets its status after
    // TableChanged, not before.
    SetStatus({});
}

// A changed table reads like "orcs.csv* – battlecalc units table"; one that has no file yet starts
// with "Untitled units".
void TableWindow::UpdateTitle() {
    const std::wstring name = table_.Path().empty() ? L"Untitled units" : FileNameOf(table_.Path());
    const std::wstring title =
        name + (table_.IsModified() ? L"*" : L"") + L" \u2013 " + Wide(document_.Program().executable) + L" units table";
    SetWindowTextW(window_, title.c_str());
}

// Runs each time a menu opens. Entries are found by command number, which also searches the
// submenus, so the whole bar can be passed in.
void TableWindow::UpdateMenu(HMENU menu) {
    // Undo and Redo name their step, in the command table's words and keys.
    for (const TableCommandMenu& table : TableCommandMenus(table_.Matrix() != nullptr)) {
        for (const TableCommandEntry& entry : table.entries) {
            if (entry.command != TableCommand::Undo && entry.command != TableCommand::Redo) {
                continue;
            }
            const bool undo = entry.command == TableCommand::Undo;
            const bool can = undo ? table_.CanUndo() : table_.CanRedo();
            const std::string& step = undo ? table_.UndoLabel() : table_.RedoLabel();
            const int id = CommandId(entry.command);
            // The text is rebuilt from the command table each time, so step names do not pile up:
            // Undo with the step "Delete" reads "Undo Delete", and plain "Undo" again when nothing
            // is left to undo.
            ModifyMenuW(menu, static_cast<UINT>(id), MF_BYCOMMAND | MF_STRING | (can ? MF_ENABLED : MF_GRAYED),
                        static_cast<UINT_PTR>(id),
                        MenuEntryText(can && !step.empty() ? entry.text + " " + step : entry.text, entry.shortcuts)
                            .c_str());
        }
    }
    // These four act on a unit and are greyed without one. A button press does not consult the
    // menu, so RunCommand and SendToWindow test for a unit themselves.
    const UINT unit = units_->CurrentUnit() ? MF_ENABLED : MF_GRAYED;
    for (const TableCommand command :
         {TableCommand::Duplicate, TableCommand::Delete, TableCommand::EditCell, TableCommand::SendToWindow}) {
        EnableMenuItem(menu, static_cast<UINT>(CommandId(command)), MF_BYCOMMAND | unit);
    }
}

void TableWindow::SetStatus(const std::string& text) { SetWindowTextW(status_, Wide(text).c_str()); }

void TableWindow::ShowError(const std::string& text) {
    MessageBoxW(window_, Wide(text).c_str(), Wide(document_.Calculator().Form().Layout().applicationTitle).c_str(),
                MB_OK | MB_ICONERROR);
}

bool TableWindow::TranslateKeys(MSG& message) {
    // During a cell edit the page keys and shortcuts are skipped, so their keys go to the editor
    // instead of running a command.
    if (units_->Editing()) {
        return IsDialogMessageW(window_, &message) != FALSE;
    }
    // Ctrl+Tab and Ctrl+Page Down turn to the next page, with Shift or Page Up back, as in any tabbed window.
    if (matchups_ && message.message == WM_KEYDOWN && (GetKeyState(VK_CONTROL) & 0x8000) != 0 &&
        (message.wParam == VK_TAB || message.wParam == VK_NEXT || message.wParam == VK_PRIOR)) {
        ShowPage(page_ == 0 ? 1 : 0);  // two pages: either way is the other one
        return true;
    }
    // Shortcuts come before the dialog keys: IsDialogMessageW dispatches the messages it takes,
    // and a shortcut among them would never be recognised afterwards.
    if (TranslateAcceleratorW(window_, accelerators_, &message)) {
        return true;
    }
    return IsDialogMessageW(window_, &message) != FALSE;
}

bool TableWindow::Open(const std::string& path) {
    if (!MayClose()) {
        return false;
    }
    // A large roster's matrix takes a while: the busy cursor says so.
    HCURSOR previous = SetCursor(LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_WAIT)));
    try {
        table_.Open(path);
    } catch (const std::exception& error) {
        // Restored before the error box opens, so the busy cursor does not stay while the user
        // reads it.
        SetCursor(previous);
        ShowError(error.what());
        return false;
    }
    SetCursor(previous);
    // The columns have to be in place before TableChanged refreshes the rows.
    units_->RebuildColumns();
    TableChanged();
    SetStatus(table_.OpenedSummary());
    return true;
}

// False means either a cancelled dialog or a failed write. MayClose passes it on, so the window
// stays open and Open keeps the current table.
bool TableWindow::Save() { return table_.Path().empty() ? SaveAs() : SaveTo(table_.Path()); }

bool TableWindow::SaveAs() {
    const std::string path = AskForFile(window_, true, {L"Units tables", L"csv"}, table_.Path().empty() ? "units.csv" : table_.Path());
    return !path.empty() && SaveTo(path);
}

bool TableWindow::SaveTo(const std::string& path) {
    try {
        table_.Save(path);
    } catch (const std::exception& error) {
        ShowError(error.what());
        return false;
    }
    // Saving changes no row, so the title alone is updated, for a new name and the asterisk.
    UpdateTitle();
    return true;
}

bool TableWindow::MayClose() {
    if (!table_.IsModified()) {
        return true;
    }
    const std::wstring name = table_.Path().empty() ? L"the units table" : FileNameOf(table_.Path());
    switch (AskTwoWay(window_, {.title = L"Unsaved changes",
                                .question = L"Save the changes to " + name + L"?",
                                .icon = TD_WARNING_ICON,
                                .first = {IDYES, L"&Save"},
                                .second = {IDNO, L"Do&n't save"},
                                .boxHint = {}})) {
        case IDYES: return Save();
        case IDNO: return true;
        // Any answer but the two buttons counts as cancel, and the caller gives up what it was
        // about to do.
        default: return false;
    }
}

int TableWindow::AskSlot(const std::wstring& question) {
    if (!table_.Columns().twoSlots) {
        return 1;
    }
    const int chosen = AskTwoWay(window_, {.title = L"Unit slot",
                                           .question = question,
                                           .icon = TD_INFORMATION_ICON,
                                           .first = {kSlot1, L"Unit &1"},
                                           .second = {kSlot2, L"Unit &2"},
                                           .boxHint = L"\n\nYes: unit 1, No: unit 2"});
    // Any other answer becomes 0, which the callers' if statements treat as cancelled.
    return chosen == kSlot1 ? 1 : chosen == kSlot2 ? 2 : 0;
}

void TableWindow::SendToWindow() {
    const std::optional<std::size_t> unit = units_->CurrentUnit();
    if (!unit) {
        SetStatus("Choose a unit to send to the window");
        return;
    }
    const std::string name = table_.Unit(*unit).name;
    if (const int slot = AskSlot(L"Which unit of the window becomes " + Wide(name) + L"?")) {
        // Only the calculator's fields change here, not the table, so TableChanged is not called.
        document_.ApplyFieldTexts(table_.WindowTexts(*unit, slot));
        SetStatus("Sent " + name + " to the window");
        SetForegroundWindow(document_.Handle());
    }
}

void TableWindow::AddFromWindow() {
    if (const int slot = AskSlot(L"Which unit of the window goes into the table?")) {
        // The new row is built from the calculator's form, so the texts in its fields have to be
        // taken over first.
        document_.Calculator().TakeFieldTexts();
        const std::size_t row = table_.AddFromWindow(document_.Calculator().Form(), slot);
        // The lists are refreshed before the selection, because the new row is not in them until
        // then.
        TableChanged();
        units_->SelectUnit(row);
        SetStatus("Added " + table_.Unit(row).name + " from the window");
    }
}

void TableWindow::OpenBattle(std::size_t rowUnit, std::size_t columnUnit) {
    document_.ApplyFieldTexts(table_.BattleTexts(rowUnit, columnUnit));
    // Pressed only after both units' texts are in the fields, so that it works on the battle just
    // chosen.
    document_.Calculator().Press(kTablePress);
    SetForegroundWindow(document_.Handle());
}

void TableWindow::ExportMatrix(bool png) {
    // Beside the table's file, named after it.
    std::string stem = table_.Path().empty() ? "units" : table_.Path();
    // Only a dot inside the file name starts an extension: "orcs.csv" becomes "orcs", but
    // "C:\lists.v2\orcs" stays whole, and so does ".csv". Without a slash, npos + 1 wraps to 0, so
    // the same comparison holds.
    if (const std::size_t dot = stem.find_last_of('.'); dot != std::string::npos && dot > stem.find_last_of("/\\") + 1) {
        stem.erase(dot);
    }
    const std::string path = AskForFile(window_, true, png ? FileKind{L"PNG image", L"png"} : FileKind{L"CSV data", L"csv"},
                                         stem + (png ? "-matchups.png" : "-matchups.csv"));
    if (path.empty()) {
        return;
    }
    try {
        // The content is complete before the write begins, so a failure while drawing or encoding
        // leaves the chosen file untouched.
        WriteFileAtomically(path, png ? EncodePng(DrawMatchupPicture(table_, font_)) : table_.MatrixCsv());
        SetStatus("Exported " + Utf8(FileNameOf(path)));
    } catch (const std::exception& error) {
        ShowError(error.what());
    }
}

void TableWindow::OnCommand(int id, int notification) {
    if (id == kFilter) {
        if (notification == EN_CHANGE) {
            units_->SetFilter(Utf8(ControlText(filter_)));
        }
        return;
    }
    // Numbers outside the range do nothing, among them the IDOK and IDCANCEL that Enter and Esc
    // send, so Esc does not close the window.
    if (id >= kFirstCommand && id <= kLastCommand) {
        RunCommand(static_cast<TableCommand>(id - kFirstCommand));
    }
}

void TableWindow::RunCommand(TableCommand command) {
    const std::optional<std::size_t> unit = units_->CurrentUnit();
    switch (command) {
        case TableCommand::Open: {
            const std::string path = AskForFile(window_, false, {L"Units tables", L"csv"});
            if (!path.empty()) {
                Open(path);
            }
            return;
        }
        case TableCommand::Save: Save(); return;
        case TableCommand::SaveAs: SaveAs(); return;
        case TableCommand::ExportCsv: ExportMatrix(false); return;
        case TableCommand::ExportPng: ExportMatrix(true); return;
        // Posted, not called, so this command finishes first and closing takes the same path as
        // the title bar's button.
        case TableCommand::Close: PostMessageW(window_, WM_CLOSE, 0, 0); return;
        case TableCommand::Undo:
        case TableCommand::Redo:
            // With nothing to undo or redo the call returns false, and the refresh, which would
            // clear the status line, is skipped.
            if (command == TableCommand::Undo ? table_.Undo() : table_.Redo()) {
                TableChanged();
            }
            return;
        case TableCommand::Add: {
            const std::size_t row = table_.Add();
            TableChanged();
            units_->SelectUnit(row);
            return;
        }
        case TableCommand::Duplicate:
            if (unit) {
                const std::size_t row = table_.Duplicate(*unit);
                TableChanged();
                units_->SelectUnit(row);
            }
            return;
        case TableCommand::Delete:
            // Works on the whole selection, whereas Duplicate and SendToWindow take only the
            // current unit.
            table_.Delete(units_->SelectedUnits());
            TableChanged();
            return;
        case TableCommand::EditCell: units_->BeginEdit(); return;
        // The units page comes first because the filter is hidden on the other one. Selecting all
        // the text lets typing replace the old filter.
        case TableCommand::Filter: ShowPage(0); SetFocus(filter_); SendMessageW(filter_, EM_SETSEL, 0, -1); return;
        case TableCommand::SendToWindow: SendToWindow(); return;
        case TableCommand::AddFromWindow: AddFromWindow(); return;
    }
}

LRESULT TableWindow::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_COMMAND: OnCommand(LOWORD(wParam), HIWORD(wParam)); return 0;
        case WM_NOTIFY: {
            const auto& header = *reinterpret_cast<const NMHDR*>(lParam);
            LRESULT result = 0;
            if (header.hwndFrom == tabs_ && header.code == TCN_SELCHANGE) {
                ShowPage(static_cast<int>(SendMessageW(tabs_, TCM_GETCURSEL, 0, 0)));
                return 0;
            }
            // A list that handles a notification also decides the value returned to the control;
            // one it declines goes on to DefWindowProcW.
            if (header.hwndFrom == units_->Handle() && units_->OnNotify(header, result)) {
                return result;
            }
            if (matchups_ && header.hwndFrom == matchups_->Handle() && matchups_->OnNotify(header, result)) {
                return result;
            }
            break;
        }
        case WM_INITMENUPOPUP: UpdateMenu(GetMenu(window_)); return 0;
        case WM_SIZE: Layout(); return 0;
        case WM_DPICHANGED: {
            // Moved to a monitor of another scale: the font and the places of that scale.
            HFONT old = std::exchange(font_, MessageFont(HIWORD(wParam)));
            for (HWND child = GetWindow(window_, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
                SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
            }
            units_->SetFont(font_);
            if (matchups_) {
                matchups_->SetFont(font_);
            }
            // Comes before SetWindowPos, whose WM_SIZE runs Layout with these widths.
            MeasureButtons();
            const auto* suggested = reinterpret_cast<const RECT*>(lParam);
            SetWindowPos(window_, nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                         suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
            // Called directly as well, since no WM_SIZE arrives if the size happens to stay the
            // same.
            Layout();
            InvalidateRect(window_, nullptr, TRUE);
            // Deleted last, when every control already has the new font.
            DeleteObject(old);
            return 0;
        }
        case WM_GETMINMAXINFO: {
            auto* limits = reinterpret_cast<MINMAXINFO*>(lParam);
            // Scaled like the rest: 560 by 240 at 96 DPI is 840 by 360 at 144.
            limits->ptMinTrackSize = {Scale(560), Scale(240)};
            return 0;
        }
        // Returning 0 keeps DefWindowProcW from destroying the window, so Show can bring it back.
        // closed_ tells the owner that the user has finished with it.
        case WM_CLOSE:
            if (MayClose()) {
                closed_ = true;
                ShowWindow(window_, SW_HIDE);
            }
            return 0;
        default: break;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}

LRESULT CALLBACK TableWindow::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // Null once the destructor has cleared it; the default handling then sees the window through
    // its destruction.
    auto* self = reinterpret_cast<TableWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    return self != nullptr ? self->OnMessage(message, wParam, lParam) : DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace calc
