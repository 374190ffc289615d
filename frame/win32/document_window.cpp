// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/win32/document_window.h"

#include <commctrl.h>
#include <shellapi.h>

#include <exception>
#include <optional>

#include "frame/session/paste_row.h"
#include "frame/session/press_status.h"
#include "frame/form/about_text.h"
#include "frame/form/field_snapshot.h"
#include "frame/chart_model/program_chart.h"
#include "frame/win32/batch_window.h"
#include "frame/win32/chart_window.h"
#include "frame/win32/clipboard_text.h"
#include "frame/win32/field_names_window.h"
#include "frame/win32/file_dialog.h"
#include "frame/win32/goal_seek_window.h"
#include "frame/win32/menu_bar.h"
#include "frame/win32/two_way_question.h"
#include "frame/win32/wide_text.h"

namespace calc {
namespace {

// Joins a calculator window to its document, with undo, files, recent list, chart and units table.
// Menu commands, edits and drops arrive through OnMessage and presses through AfterPress; changed
// fields lead to UpdateTitle, which renews the title and the greying of stale results. Undo works
// on snapshots: typingFrom_ holds the texts at the last step, so EndTypingStep must run before
// another change is recorded. Opening from the menu, dropping a file and closing ask
// MayDiscardChanges first.
enum class ChangesAnswer { Save, DontSave, Cancel };

// Save, Don't save or Cancel, with those words on the buttons; a plain message
// box with Yes, No and Cancel where the task dialog is missing.
ChangesAnswer AskAboutChanges(HWND owner, const std::wstring& document) {
    const int answer = AskTwoWay(owner, {.title = L"Unsaved changes",
                                         .question = L"Save the changes to " + document + L"?",
                                         .icon = TD_WARNING_ICON,
                                         .first = {IDYES, L"&Save"},
                                         .second = {IDNO, L"Do&n't save"},
                                         .boxHint = {}});
    // Any answer but the two buttons' ids counts as Cancel, which keeps the changes.
    return answer == IDYES ? ChangesAnswer::Save : answer == IDNO ? ChangesAnswer::DontSave : ChangesAnswer::Cancel;
}

}  // namespace

// The order of construction matters: the calculator window takes the finished menu, and the status
// line, the tooltips and the saved place need that window.
DocumentWindow::DocumentWindow(const ProgramInfo& program, TForm& form)
    : program_(program), form_(form), settings_(program.executable), document_(program, form) {
    const ChartDefinition* chart = program.hasChart ? ProgramChartDefinition() : nullptr;
    MenuBar bar = BuildMenuBar(form, {.chart = chart != nullptr, .unitsTable = true});
    buttons_ = std::move(bar.buttons);
    accelerators_ = bar.accelerators;
    recentMenu_ = bar.recent;
    calculator_ = std::make_unique<CalculatorWindow>(form, bar.menu);
    calculator_->SetMessageHook(
        [this](UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) { return OnMessage(message, wParam, lParam, result); });
    calculator_->SetAfterPress([this] { AfterPress(); });
    status_ = std::make_unique<StatusLine>(Handle());
    tooltips_ = std::make_unique<FieldTooltips>(*calculator_, freshness_);
    DragAcceptFiles(Handle(), TRUE);
    PlaceWindow();
    // The texts that the first typing step will be measured from.
    typingFrom_ = TakeFieldSnapshot(form_);
    UpdateTitle();
}

DocumentWindow::~DocumentWindow() {
    chart_.reset();  // owned by the calculator's window
    // The table and the tooltips were built on this window and the calculator, so they go first.
    table_.reset();
    tooltips_.reset();
    calculator_.reset();
    if (accelerators_ != nullptr) {
        DestroyAcceleratorTable(accelerators_);
    }
}

// True means that the message is dealt with and result is its answer. False lets the calculator
// window handle it as well, so the notifications from fields are only watched here.
bool DocumentWindow::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    switch (message) {
        case WM_COMMAND:
            if (lParam == 0) {  // a menu item or its shortcut
                OnCommand(LOWORD(wParam));
                return true;
            }
            if (HIWORD(wParam) == EN_CHANGE) {
                UpdateTitle();
                if (chart_) {
                    chart_->TextsChanged();  // every new text, typed or set
                }
            } else if (HIWORD(wParam) == EN_SETFOCUS || HIWORD(wParam) == EN_KILLFOCUS) {
                EndTypingStep();  // typing is one step per visit to a field
            }
            return false;
        case WM_DROPFILES: {
            auto drop = reinterpret_cast<HDROP>(wParam);
            std::wstring path;
            // This index asks for the number of files. Only a single dropped file is taken; with
            // more, the path stays empty and nothing opens.
            if (DragQueryFileW(drop, 0xFFFFFFFF, nullptr, 0) == 1) {
                // The length comes without the terminating null: for 20 characters the buffer gets
                // 21, and the second resize cuts it back to the 20 copied.
                path.resize(DragQueryFileW(drop, 0, nullptr, 0) + 1);
                path.resize(DragQueryFileW(drop, 0, path.data(), static_cast<UINT>(path.size())));
            }
            // The path is copied by now, so the drop's memory is released before a question can
            // keep the user waiting.
            DragFinish(drop);
            if (!path.empty() && MayDiscardChanges()) {
                OpenFile(Utf8(path));
            }
            return true;
        }
        case WM_CTLCOLOREDIT: {
            // A result left from other inputs is drawn grey, as on Linux.
            const auto control = reinterpret_cast<HWND>(lParam);
            for (const ResultFreshness::Stale& stale : freshness_.StaleResults()) {
                // The message names only the control, so each stale result is looked up by its
                // name and compared by handle.
                if (calculator_->Control(stale.edit) == control) {
                    const auto dc = reinterpret_cast<HDC>(wParam);
                    SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
                    SetBkColor(dc, GetSysColor(COLOR_WINDOW));
                    // Windows paints the field's background with the brush returned here. It
                    // belongs to the system and is not deleted.
                    result = reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_WINDOW));
                    return true;
                }
            }
            return false;
        }
        case WM_NOTIFY:
            // Notifications can arrive while the constructor is still at work and the tooltips do
            // not exist.
            return tooltips_ != nullptr && tooltips_->OnNotify(lParam);
        case WM_INITMENUPOPUP:
            if (reinterpret_cast<HMENU>(wParam) == recentMenu_) {
                // Filled each time it opens, so it shows the list as the settings have it then.
                FillRecentMenu();
            }
            return false;
        case WM_CLOSE: {
            if (calculator_->Busy()) {
                return false;  // the calculator window lets the press end first
            }
            result = 0;
            // The document is asked about first, then an open table; one refusal is enough, and
            // true with a result of 0 leaves the window open.
            if (!MayDiscardChanges() || (table_ && !table_->Closed() && !table_->MayClose())) {
                return true;
            }
            WINDOWPLACEMENT placement = {};
            placement.length = sizeof placement;
            if (GetWindowPlacement(Handle(), &placement)) {
                // The normal position is the restored one, so closing a minimized or maximized
                // window does not save that state's place.
                settings_.SetPlace({placement.rcNormalPosition.left, placement.rcNormalPosition.top});
            }
            return false;
        }
        default:
            return false;
    }
}

void DocumentWindow::OnCommand(int command) {
    if (command >= kRecentFirst && command < kRecentFirst + static_cast<int>(recentShown_.size())) {
        // Taken from the list that filled the menu, so the id means the entry that was clicked
        // even if the settings have changed since.
        const std::string path = recentShown_[static_cast<std::size_t>(command - kRecentFirst)];
        // A refusal to discard changes is no failure to open, so the entry then stays in the list.
        if (MayDiscardChanges() && !OpenFile(path)) {
            ChangeRecentFiles([&](RecentFiles& files) { files.Remove(path); });  // it no longer opens
        }
        return;
    }
    if (command >= kPressFirst && command < kPressFirst + static_cast<int>(buttons_.size())) {
        calculator_->Press(buttons_[static_cast<std::size_t>(command - kPressFirst)]);
        return;
    }
    switch (command) {
        case kOpen: {
            if (!MayDiscardChanges()) {
                return;
            }
            const std::string path = AskForPath(false);
            if (!path.empty()) {
                OpenFile(path);
            }
            return;
        }
        case kClearRecent: ChangeRecentFiles([](RecentFiles& files) { files.Clear(); }); return;
        case kSave: Save(); return;
        case kSaveAs: SaveAs(); return;
        case kBatchRun: RunBatchDialog(*this); return;
        case kUnitsTable: ShowUnitsTable(); return;
        case kQuit: calculator_->Close(); return;
        case kUndo: UndoOrRedo(true); return;
        case kRedo: UndoOrRedo(false); return;
        case kResetFields: {
            // Goes the same way as other set texts, so a reset can be undone.
            ApplyFieldTexts(InitialFieldSnapshot(form_));
            return;
        }
        case kCopyFields: CopyFields(); return;
        case kPasteRow: PasteRow(); return;
        case kAddToTable: ShowUnitsTable().AddFromWindow(); return;
        case kFieldNames: RunFieldNamesDialog(*this); return;
        case kGoalSeek: RunGoalSeekDialog(*this); return;
        case kChart:
            if (const ChartDefinition* chart = ProgramChartDefinition(); chart != nullptr && program_.hasChart) {
                // Kept when closed, since closing only hides it.
                if (!chart_) {
                    // Asked at each export, so the proposed name follows a document opened or
                    // saved under another name later.
                    chart_ = std::make_unique<ChartWindow>(Handle(), *chart, form_, std::string(program_.executable),
                                                           [this] { return document_.Path(); });
                }
                chart_->Show();
            }
            return;
        case kAbout: {
            const std::string executable(program_.executable);
            std::string text;
            for (const std::string& paragraph :
                 AboutParagraphs(form_, program_, executable + " --help in a console, and the read-me beside it")) {
                // An empty line between paragraphs, none before the first.
                text += (text.empty() ? "" : "\n\n") + paragraph;
            }
            MessageBoxW(Handle(), Wide(text).c_str(), Wide(AboutTitle(form_)).c_str(), MB_OK | MB_ICONINFORMATION);
            return;
        }
        default: return;
    }
}

TableWindow& DocumentWindow::ShowUnitsTable() {
    if (!table_ || table_->Closed()) {
        // Destroys the old table before the new one is built; the assignment alone would build
        // first.
        table_.reset();  // a closed table was given up
        table_ = std::make_unique<TableWindow>(*this);
    }
    table_->Show();
    return *table_;
}

void DocumentWindow::ApplyFieldTexts(const FieldSnapshot& texts) {
    // Ends the typing first, so that undoing this step brings back what was typed before it.
    EndTypingStep();
    document_.Apply(texts, "Set fields");
    AfterTextsChanged();
}

void DocumentWindow::AfterTextsChanged() {
    calculator_->ShowFormTexts();
    // Taken again after the change, so the texts just set are not recorded as typing.
    typingFrom_ = TakeFieldSnapshot(form_);
    UpdateTitle();
}

// What was typed since the field was entered (or since the last step) becomes a
// step of its own; results a press wrote since are part of it.
void DocumentWindow::EndTypingStep() {
    // An empty snapshot has nothing to go back to. The texts before the change are handed over,
    // and typingFrom_ is filled anew below because it has been moved from.
    if (!typingFrom_.empty()) {
        document_.Changed(std::move(typingFrom_), "Typing");
    }
    typingFrom_ = TakeFieldSnapshot(form_);
}

// Ctrl+Z and Ctrl+Y in a field are the window's, as on Linux: the typing in the
// field is the last step.
void DocumentWindow::UndoOrRedo(bool undo) {
    // Typing not yet recorded becomes a step first; otherwise undo would skip it and take back an
    // older one.
    EndTypingStep();
    if (undo ? document_.Undo() : document_.Redo()) {
        AfterTextsChanged();
    }
}

void DocumentWindow::CopyFields() {
    // The rows are built from form_, so the texts on the screen have to be taken into it first.
    calculator_->TakeFieldTexts();
    PutClipboardText(Handle(), CopiedCurrentRows(program_, form_));
}

void DocumentWindow::PasteRow() {
    const std::string clipboard = ClipboardText(Handle());
    // Stays empty when no field has the focus.
    std::string focused;
    for (const TEdit* edit : form_.Edits()) {
        if (calculator_->Control(edit->Name()) == GetFocus()) {
            focused = edit->Name();
        }
    }
    // A row of keys by key, into the focused unit's fields, as on Linux.
    const PastedRow pasted = calc::PasteRow(form_, clipboard, focused);
    // Without usable texts the fields and the undo steps stay as they are, but the status line
    // still reports the outcome.
    if (!pasted.texts.empty()) {
        ApplyFieldTexts(pasted.texts);
    }
    status_->Show(pasted.Status());
}

bool DocumentWindow::OpenFile(const std::string& path) {
    EndTypingStep();
    // A value here is an error text. The recent list and the fields are touched only after
    // success.
    if (const auto error = document_.Open(path)) {
        ShowError(*error);
        return false;
    }
    AddRecentFile(path);
    AfterTextsChanged();
    return true;
}

// Like OpenFile but through OpenFirst, and without a typing step to end beforehand.
bool DocumentWindow::OpenAtStart(const std::string& path) {
    if (const auto error = document_.OpenFirst(path)) {
        ShowError(*error);
        return false;
    }
    AddRecentFile(path);
    AfterTextsChanged();
    return true;
}

bool DocumentWindow::SaveFile(const std::string& path) {
    // The document is written from form_, which needs the texts on the screen first.
    calculator_->TakeFieldTexts();
    if (const auto error = document_.SaveTo(path)) {
        ShowError(*error);
        return false;
    }
    AddRecentFile(path);
    UpdateTitle();
    return true;
}

bool DocumentWindow::Save() { return document_.Path().empty() ? SaveAs() : SaveFile(document_.Path()); }

bool DocumentWindow::SaveAs() {
    const std::string path = AskForPath(true);
    // False also when the dialog is cancelled, which MayDiscardChanges passes on as a refusal.
    return !path.empty() && SaveFile(path);
}

std::string DocumentWindow::AskForPath(bool save) {
    std::wstring extension = Wide(program_.inputSetExtension);  // ".battleset"
    // The dialog wants the ending without its dot: .battleset becomes battleset, and a document
    // never saved is proposed as unit.battleset.
    if (!extension.empty() && extension.front() == L'.') {
        extension.erase(0, 1);
    }
    const std::string start = save ? (document_.Path().empty() ? "unit." + Utf8(extension) : document_.Path()) : std::string();
    return AskForFile(Handle(), save, {Wide(form_.Layout().applicationTitle) + L" input sets", extension}, start);
}

// True means go ahead: nothing to lose, changes saved, or the user gave them up.
bool DocumentWindow::MayDiscardChanges() {
    if (!document_.MustAskBeforeDiscarding()) {
        return true;
    }
    const std::wstring document = document_.Path().empty() ? L"the fields" : Wide(document_.FileName());
    switch (AskAboutChanges(Handle(), document)) {
        // A failed or cancelled save gives false, so the changes are not lost.
        case ChangesAnswer::Save: return Save();
        case ChangesAnswer::DontSave: return true;
        case ChangesAnswer::Cancel: return false;
    }
    return false;
}

void DocumentWindow::FillRecentMenu() {
    // Deleting the first item moves the others up, so position 0 is right until the menu is empty.
    while (GetMenuItemCount(recentMenu_) > 0) {
        DeleteMenu(recentMenu_, 0, MF_BYPOSITION);
    }
    recentShown_ = RecentFiles(settings_.RecentFileList()).Paths();
    for (std::size_t i = 0; i < recentShown_.size(); ++i) {
        const std::wstring text = L"&" + std::to_wstring(i + 1) + L" " + MenuItemText(recentShown_[i]);
        // The id carries the index into recentShown_, which OnCommand uses to find the path; menu
        // and list are therefore filled together.
        AppendMenuW(recentMenu_, MF_STRING, kRecentFirst + static_cast<UINT_PTR>(i), text.c_str());
    }
    if (recentShown_.empty()) {
        AppendMenuW(recentMenu_, MF_STRING | MF_GRAYED, 0, L"(none)");
    } else {
        AppendMenuW(recentMenu_, MF_SEPARATOR, 0, nullptr);
        AppendMenuW(recentMenu_, MF_STRING, kClearRecent, L"&Clear list");
    }
}

// Where the window was last, when that still lies on a monitor; else where the
// layout puts it.
void DocumentWindow::PlaceWindow() {
    const std::optional<POINT> place = settings_.Place();
    if (!place) {
        return;
    }
    RECT frame;
    GetWindowRect(Handle(), &frame);
    // Moves the present frame to the saved corner and keeps its size.
    OffsetRect(&frame, place->x - frame.left, place->y - frame.top);
    HMONITOR monitor = MonitorFromRect(&frame, MONITOR_DEFAULTTONULL);
    MONITORINFO info = {};
    info.cbSize = sizeof info;
    RECT inside;
    // Equal to its overlap with the work area means wholly inside it. A frame 400 wide at x 1700
    // on a work area 1920 wide keeps only 220, so it stays where the layout put it.
    if (monitor != nullptr && GetMonitorInfoW(monitor, &info) && IntersectRect(&inside, &frame, &info.rcWork) &&
        EqualRect(&inside, &frame)) {
        SetWindowPos(Handle(), nullptr, frame.left, frame.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

void DocumentWindow::AddRecentFile(const std::string& path) {
    std::wstring full(MAX_PATH, L'\0');
    const std::wstring wide = Wide(path);
    const DWORD length = GetFullPathNameW(wide.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
    // On failure the length is 0, and for a longer path it is the size needed, beyond the buffer.
    // Both leave full empty, and the path is then added as given.
    full.resize(length > 0 && length < full.size() ? length : 0);
    ChangeRecentFiles([&](RecentFiles& files) { files.Add(full.empty() ? path : Utf8(full)); });
}

void DocumentWindow::ChangeRecentFiles(const std::function<void(RecentFiles&)>& change) {
    // Read, changed and written back each time, so the settings hold the only lasting copy of the
    // list.
    RecentFiles files(settings_.RecentFileList());
    change(files);
    settings_.SetRecentFileList(files.Paths());
}

void DocumentWindow::UpdateTitle() {
    const std::string title = document_.Title(form_.Layout().caption, document_.Modified() ? "*" : "");
    SetWindowTextW(Handle(), Wide(title).c_str());
    // Names are copied before Update so that the lists before and after can be compared; typing
    // that leaves the same results stale then causes no redraw.
    std::vector<std::string> wasStale;
    for (const ResultFreshness::Stale& stale : freshness_.StaleResults()) {
        wasStale.push_back(stale.edit);
    }
    freshness_.Update(program_, form_);
    std::vector<std::string> isStale;
    for (const ResultFreshness::Stale& stale : freshness_.StaleResults()) {
        isStale.push_back(stale.edit);
    }
    if (isStale != wasStale) {
        // The fields are child windows, and they ask for their colours through WM_CTLCOLOREDIT
        // only when they repaint.
        RedrawWindow(Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);  // stale results are drawn grey
    }
}

// The program's sentence after a press, as on Linux; a failed press takes the
// last one away, since it spoke of other inputs.
void DocumentWindow::AfterPress() {
    UpdateTitle();
    if (chart_) {
        // Draws at once and ends the pause begun by texts the press wrote.
        chart_->Recalculated();
    }
    // Only a layout with a press status shows a sentence here.
    if (form_.Layout().pressStatus != nullptr) {
        status_->Show(calculator_->LastPressFailed() ? std::string() : StatusAfterPress(form_));
    }
}

void DocumentWindow::ShowError(const std::string& text) {
    MessageBoxW(Handle(), Wide(text).c_str(), Wide(form_.Layout().applicationTitle).c_str(), MB_OK | MB_ICONERROR);
}

}  // namespace calc
