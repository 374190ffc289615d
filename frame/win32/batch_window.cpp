// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/win32/batch_window.h"

#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "frame/batch/batch_worker.h"
#include "frame/session/batch_model.h"
#include "frame/win32/document_window.h"
#include "frame/win32/file_dialog.h"
#include "frame/win32/modal_dialog.h"
#include "frame/win32/wide_text.h"

namespace calc {
namespace {

// kFromFile and kFromSweeps must stay neighbours, because CheckRadioButton is given them as a
// range. Press boxes count up from kPressFirst, so ids 40 to 59 have room for twenty before they
// would meet kRun at 60.
enum : int {
    kFromFile = 10, kFromSweeps, kInput, kSweeps, kOutput, kBase, kBaseFile, kPrints, kDelimiter, kSeparator,
    kBrowseInput, kBrowseOutput, kPressFirst = 40, kRun = 60, kCancelRun,
};
// The values are the positions of the entries in the "Each row starts from" box, and Request() and
// UpdateControls() compare them with CB_GETCURSEL. Reordering one list means reordering the other.
enum BaseChoice { kWindowTexts, kInitialTexts, kInputSetFile };
constexpr UINT_PTR kPollTimer = 1;
constexpr UINT kPollMilliseconds = 100;

// Blanks inside the text stay, so "  a b.csv " gives "a b.csv" (first 2, last 8, seven
// characters). Text that is all blanks has no first character to keep and comes back empty, which
// StartRun() reads as not given.
std::string Trimmed(const std::wstring& text) {
    const std::string utf8 = Utf8(text);
    const auto first = utf8.find_first_not_of(" \t\r\n");
    const auto last = utf8.find_last_not_of(" \t\r\n");
    return first == std::string::npos ? std::string() : utf8.substr(first, last - first + 1);
}

// Where the printed fields' list starts: below one box per button to press.
int ListTop(const TForm& form) {
    // Must count the same buttons with the same 166 start and 22 step as the loop in the
    // constructor, or boxes and list overlap. Five buttons give 166 + 110 = 276; up to three give
    // 232, the least that is used.
    int top = 166;
    for (const auto& control : form.Controls()) {
        if (control->Layout().kind == ControlKind::Button && form.HasHandler(control->Name())) {
            top += 22;
        }
    }
    return std::max(top, 232);
}

// A multi-line edit wants CRLF line ends.
std::wstring WithCrLf(const std::string& text) {
    // Each line feed gets a carriage return put before it, so the text passed in must use bare
    // "\n"; one that already had CRLF would end up with two carriage returns.
    std::wstring wide;
    for (const wchar_t c : Wide(text)) {
        if (c == L'\n') {
            wide += L'\r';
        }
        wide += c;
    }
    return wide;
}

// Entries keep the order given, since callers use the selected index as the meaning. The first is
// selected at the end; a caller that wants another default sets it afterwards.
void AddItems(HWND combo, std::initializer_list<const wchar_t*> items) {
    for (const wchar_t* item : items) {
        SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
    }
    SendMessageW(combo, CB_SETCURSEL, 0, 0);
}

// Collects the settings of a batch run, runs it on a BatchWorker and reports the outcome in the
// same dialog. StartRun() turns the controls into a BatchRequest through Request(), checks it,
// creates the worker and starts a timer. Each tick reaches Poll(), which shows progress until the
// worker has finished and then hands over to Finish() for the summary. A worker_ that is not null
// is what "running" means throughout, so UpdateControls() has to follow every change to it while
// the dialog stays open.
class BatchDialog : public ModalDialog {
public:
    // The height is fixed before any control exists, so ListTop() works it out from the form
    // alone. The bottom buttons sit at top + 296 and are 26 high, which leaves 10 of the 332 as
    // margin.
    explicit BatchDialog(DocumentWindow& window)
        : ModalDialog(window.Handle(), L"Batch Run", 520, ListTop(window.Calculator().Form()) + 332), window_(window) {
        const TForm& form = window.Calculator().Form();
        // The two sources are one group, made one after the other: ticking one
        // clears the other, and the arrow keys move between them.
        fromFile_ = Add(L"BUTTON", L"From a CSV &file", BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, 10, 10, 140, 20, kFromFile);
        fromSweeps_ = Add(L"BUTTON", L"From &sweeps", BS_AUTORADIOBUTTON, 10, 40, 140, 20, kFromSweeps);
        // WS_GROUP here ends the radio buttons' group, which otherwise would run on into the
        // controls that follow.
        input_ = Add(L"EDIT", L"", ES_AUTOHSCROLL | WS_TABSTOP | WS_GROUP, 160, 10, 265, 22, kInput);
        browseInput_ = Add(L"BUTTON", L"&Browse...", BS_PUSHBUTTON | WS_TABSTOP, 435, 9, 75, 24, kBrowseInput);
        sweeps_ = Add(L"EDIT", L"", ES_MULTILINE | ES_AUTOVSCROLL | WS_VSCROLL | WS_TABSTOP, 160, 40, 350, 56, kSweeps);
        SendMessageW(fromFile_, BM_SETCHECK, BST_CHECKED, 0);
        const std::string example = form.Fields().empty() ? "Edit1" : std::string(form.Fields().front().key);
        SendMessageW(sweeps_, EM_SETCUEBANNER, FALSE,
                     reinterpret_cast<LPARAM>(Wide("NAME=FROM:TO:STEP, e.g. " + example + "=100:1000:50").c_str()));
        // FALSE makes the hint vanish once the box has the focus, even while it is still empty.
        SendMessageW(input_, EM_SETCUEBANNER, FALSE,
                     reinterpret_cast<LPARAM>(L"one row per unit; the header names the fields"));

        // A label's access key moves the focus to the next control that can take it, so each label
        // has to be created right before the control it names.
        Add(L"STATIC", L"&Output file:", SS_LEFT, 10, 107, 140, 16);
        output_ = Add(L"EDIT", L"", ES_AUTOHSCROLL | WS_TABSTOP, 160, 104, 265, 22, kOutput);
        browseOutput_ = Add(L"BUTTON", L"Bro&wse...", BS_PUSHBUTTON | WS_TABSTOP, 435, 103, 75, 24, kBrowseOutput);
        Add(L"STATIC", L"Each row s&tarts from:", SS_LEFT, 10, 137, 140, 16);
        // For a drop-down list the height of 120 includes the opened list, not just the closed
        // box.
        base_ = Add(L"COMBOBOX", L"", CBS_DROPDOWNLIST | WS_TABSTOP, 160, 134, 170, 120, kBase);
        AddItems(base_, {L"The window's current texts", L"The initial texts", L"An input set file"});
        SendMessageW(base_, CB_SETCURSEL, static_cast<WPARAM>(kDefaultBatchBase), 0);
        baseFile_ = Add(L"EDIT", L"", ES_AUTOHSCROLL | WS_TABSTOP, 335, 134, 175, 22, kBaseFile);

        Add(L"STATIC", L"&Presses, in order:", SS_LEFT, 10, 167, 140, 16);
        int top = 166;
        for (const auto& control : form.Controls()) {
            if (control->Layout().kind == ControlKind::Button && form.HasHandler(control->Name())) {
                const std::wstring label = Wide(std::string(control->Layout().text) + " (" + std::string(control->Name()) + ")");
                // The id is taken before the box joins presses_, so the first gets 40, the second
                // 41. OnCommand() has no case for them; their ticks are read when a run starts.
                HWND box = Add(L"BUTTON", label, BS_AUTOCHECKBOX | WS_TABSTOP, 160, top, 350, 20,
                               kPressFirst + static_cast<int>(presses_.size()));
                if (control->Name() == "Button1") {
                    SendMessageW(box, BM_SETCHECK, BST_CHECKED, 0);
                }
                // The form's control order becomes the order of the boxes and, through Request(),
                // the order of the presses.
                presses_.emplace_back(box, std::string(control->Name()));
                top += 22;
            }
        }
        top = ListTop(form);
        Add(L"STATIC", L"Printed f&ields:", SS_LEFT, 10, top + 3, 140, 16);
        prints_ = Add(L"LISTBOX", L"", LBS_EXTENDEDSEL | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_BORDER | WS_TABSTOP,
                      160, top, 350, 90, kPrints);
        // Fields a button writes first: they are what a run is usually for.
        for (const bool written : {true, false}) {
            for (const FieldEntry& field : form.Fields()) {
                // The first pass takes fields whose writtenBy is not empty, the second the others,
                // so each field is listed once.
                if (field.writtenBy.empty() != written) {
                    const std::wstring label =
                        Wide(std::string(field.key) + " - " + form.AccessibleName(form.Field(field.key)));
                    SendMessageW(prints_, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(label.c_str()));
                    // Grows in step with the list box, which does not sort, so row i of the list
                    // is printKeys_[i]. Adding LBS_SORT would break that match.
                    printKeys_.emplace_back(field.key);
                }
            }
        }
        Add(L"STATIC", L"None selected: every field the presses write.", SS_LEFT, 160, top + 92, 350, 16);
        Add(L"STATIC", L"&Delimiter:", SS_LEFT, 10, top + 117, 140, 16);
        delimiter_ = Add(L"COMBOBOX", L"", CBS_DROPDOWNLIST | WS_TABSTOP, 160, top + 114, 170, 120, kDelimiter);
        // Same order as the delimiters array in Request(), which is indexed by the selection.
        AddItems(delimiter_, {L"As in the input's header", L"Comma ( , )", L"Semicolon ( ; )", L"Tab"});
        Add(L"STATIC", L"Decimal sep&arator:", SS_LEFT, 10, top + 145, 140, 16);
        separator_ = Add(L"COMBOBOX", L"", CBS_DROPDOWNLIST | WS_TABSTOP, 160, top + 142, 170, 80, kSeparator);
        AddItems(separator_, {L"Point ( . )", L"Comma ( , )"});
        // Starts from the form's own setting: a comma selects entry 1, anything else the point.
        SendMessageW(separator_, CB_SETCURSEL, form.Settings().decimalSeparator == "," ? 1 : 0, 0);

        progress_ = Add(PROGRESS_CLASSW, L"", 0, 10, top + 172, 500, 14);
        // The outcome in a box of its own that scrolls: a long path or five row
        // errors stay inside it, above the buttons, and can be read and copied.
        summary_ = Add(L"EDIT", L"", ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | WS_VSCROLL | WS_TABSTOP, 10, top + 190,
                       500, 96);
        run_ = Add(L"BUTTON", L"&Run", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 250, top + 296, 80, 26, kRun);
        cancelRun_ = Add(L"BUTTON", L"Cancel", BS_PUSHBUTTON | WS_TABSTOP, 340, top + 296, 80, 26, kCancelRun);
        // Close has the standard cancel id, while stopping a run has kCancelRun, so a run can be
        // stopped with the dialog left open.
        close_ = Add(L"BUTTON", L"Close", BS_PUSHBUTTON | WS_TABSTOP, 430, top + 296, 80, 26, IDCANCEL);
        // Comes last because it reads and enables controls from all over the dialog, which must
        // exist by now.
        UpdateControls();
    }

    // The body runs before the members are destroyed, so the timer is stopped before worker_ goes.
    // Killing a timer that is not running does no harm.
    ~BatchDialog() override { KillTimer(Handle(), kPollTimer); }  // the worker cancels and joins

protected:
    void OnCommand(int id, int notification) override {
        switch (id) {
            case kRun: StartRun(); return;
            case kCancelRun:
                if (worker_) {
                    // The worker is kept here: Poll() still has to see it finish so that Finish()
                    // can report the cancelled run.
                    worker_->Cancel();
                }
                return;
            case kFromFile:
            case kFromSweeps:
                // The check marks must be right before UpdateControls() runs, since it asks
                // FromFile() which boxes to enable.
                CheckRadioButton(Handle(), kFromFile, kFromSweeps, id);
                UpdateControls();
                return;
            case kBrowseInput: Browse(input_, false, {L"CSV files", L"csv"}); return;
            // Cancelling the file dialog returns an empty path, which also withdraws an earlier
            // confirmation, so StartRun() asks again if the file exists.
            case kBrowseOutput:
                // The file dialog has asked before replacing the file it returns.
                confirmedOutput_ = Browse(output_, true, {L"CSV files", L"csv"});
                return;
            case kBase:
                // A combo box also notifies about opening, closing and focus; none of these
                // changes which base is chosen.
                if (notification == CBN_SELCHANGE) {
                    UpdateControls();
                }
                return;
            default: return;
        }
    }

    void OnCancel() override {
        worker_.reset();  // cancels and waits
        Close();
    }

private:
    void Poll() {
        // OnCancel() drops the worker but leaves the timer to the destructor, so a tick may still
        // arrive with nothing to poll.
        if (!worker_) {
            return;
        }
        if (worker_->Finished()) {
            Finish();
            // Finish() has reset worker_, so going on to read the row counts would use a null
            // pointer.
            return;
        }
        const std::uint64_t total = worker_->RowsTotal();
        const std::uint64_t done = worker_->RowsDone();
        SendMessageW(progress_, PBM_SETRANGE32, 0, 1000);
        SendMessageW(progress_, PBM_SETPOS, static_cast<WPARAM>(worker_->Thousandths()), 0);
        // A total of 0 is left out of the text: 30 rows done read "30 of 256 rows" with a total of
        // 256, and "30 rows" without one.
        const std::string text = total > 0 ? std::to_string(done) + " of " + std::to_string(total) + " rows"
                                           : std::to_string(done) + " rows";
        SetSummary(text);
    }

    bool FromFile() const { return SendMessageW(fromFile_, BM_GETCHECK, 0, 0) == BST_CHECKED; }

    // The path chosen into the box, or empty when the user cancelled.
    std::string Browse(HWND box, bool save, const FileKind& kind) {
        const std::string path = AskForFile(Handle(), save, kind, Trimmed(ControlText(box)));
        // After a cancelled dialog the box keeps what was typed in it.
        if (!path.empty()) {
            SetWindowTextW(box, Wide(path).c_str());
        }
        SetFocus(box);
        return path;
    }

    void SetSummary(const std::string& text) { SetWindowTextW(summary_, WithCrLf(text).c_str()); }

    void UpdateControls() {
        // The press boxes, field list and format choices stay enabled during a run. The request
        // was built when it started, so changing them affects the next run.
        const bool running = worker_ != nullptr;
        EnableWindow(input_, FromFile() && !running);
        EnableWindow(browseInput_, FromFile() && !running);
        EnableWindow(output_, !running);
        EnableWindow(browseOutput_, !running);
        EnableWindow(sweeps_, !FromFile() && !running);
        EnableWindow(baseFile_, SendMessageW(base_, CB_GETCURSEL, 0, 0) == kInputSetFile && !running);
        EnableWindow(run_, !running);
        EnableWindow(cancelRun_, running);
    }

    BatchRequest Request() const {
        BatchRequest request;
        if (FromFile()) {
            request.input = Trimmed(ControlText(input_));
        } else {
            request.sweeps = SweepLines(Utf8(ControlText(sweeps_)));
        }
        request.output = Trimmed(ControlText(output_));
        request.decimalSeparator.assign(1, SendMessageW(separator_, CB_GETCURSEL, 0, 0) == 1 ? ',' : '.');
        // Entry 0, "As in the input's header", is passed on as a zero character instead of a
        // delimiter.
        const char delimiters[] = {0, ',', ';', '\t'};
        // CB_GETCURSEL gives -1 when nothing is selected; the clamp turns that into 0 and keeps
        // the index inside the array. Selection 2 gives a semicolon.
        request.delimiter = delimiters[std::clamp<LRESULT>(SendMessageW(delimiter_, CB_GETCURSEL, 0, 0), 0, 3)];
        const LRESULT base = SendMessageW(base_, CB_GETCURSEL, 0, 0);
        if (base == kInputSetFile) {
            request.load = Trimmed(ControlText(baseFile_));
        }
        for (const auto& [box, name] : presses_) {
            if (SendMessageW(box, BM_GETCHECK, 0, 0) == BST_CHECKED) {
                request.presses.push_back(name);
            }
        }
        for (std::size_t i = 0; i < printKeys_.size(); ++i) {
            // LB_GETSEL answers -1 on an error, so the test is for more than 0 and not merely for
            // nonzero.
            if (SendMessageW(prints_, LB_GETSEL, i, 0) > 0) {
                request.prints.push_back(printKeys_[i]);
            }
        }
        // The initial texts need no entry in the request. For the window's texts, TakeFieldTexts()
        // must come first, as StartFromWindowTexts() then works from the form. This happens even
        // if StartRun() goes on to refuse the request.
        if (base == kWindowTexts) {
            window_.Calculator().TakeFieldTexts();
            StartFromWindowTexts(window_.Calculator().Form(), request);
        }
        return request;
    }

    void StartRun() {
        // One run at a time: the timer, outputPath_ and the summary box all serve a single worker.
        if (worker_) {
            return;
        }
        const BatchRequest request = Request();
        // What is missing is said, and the focus goes where it is given.
        const char* problem = nullptr;
        HWND fix = nullptr;
        // The first gap found is the one reported, in the order output, source, presses; the next
        // shows up when Run is pressed again.
        if (request.output.empty()) {
            problem = "Choose an output file.";
            fix = output_;
        } else if (FromFile() && request.input.empty()) {
            problem = "Choose a CSV file to run, or sweeps.";
            fix = input_;
        } else if (!FromFile() && request.sweeps.empty()) {
            problem = "Write at least one sweep, NAME=FROM:TO:STEP.";
            fix = sweeps_;
        } else if (request.presses.empty()) {
            problem = "Tick at least one button to press.";
            // A form without pressable buttons has no boxes, and front() on an empty vector is
            // undefined.
            fix = presses_.empty() ? nullptr : presses_.front().first;
        }
        if (problem != nullptr) {
            SetSummary(problem);
            SetFocus(fix);
            return;
        }
        // Kept in a member because SummaryText() names the file after this request is gone.
        outputPath_ = request.output;
        const std::wstring output = Wide(outputPath_);
        // Asks when the file exists and is not the very path the file dialog returned. Choosing
        // a.csv there and then typing b.csv over it makes the texts differ, so an existing b.csv
        // is asked about. "No" is the default button.
        if (outputPath_ != confirmedOutput_ && GetFileAttributesW(output.c_str()) != INVALID_FILE_ATTRIBUTES &&
            MessageBoxW(Handle(), (output + L" already exists.\nDo you want to replace it?").c_str(), L"Replace file",
                        MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES) {
            SetSummary("Not run: " + outputPath_ + " is kept as it was.");
            SetFocus(output_);
            return;
        }
        confirmedOutput_.clear();  // a second run over the same file asks again
        SetSummary("Running...");
        worker_ = std::make_unique<BatchWorker>(window_.Program(), request);
        // Ticks arrive through the message loop on the dialog's own thread, so the controls are
        // updated there and not from the worker.
        SetTimer(Handle(), kPollTimer, kPollMilliseconds, &BatchDialog::OnTimer);
        UpdateControls();
        SetFocus(cancelRun_);  // Run is disabled while the rows run
    }

    // Windows passes a timer callback the window handle but no object, so the dialog is found
    // through the window's user data. The stored value is read as a ModalDialog pointer first and
    // then cast down; a null one is skipped.
    static void CALLBACK OnTimer(HWND dialog, UINT, UINT_PTR, DWORD) {
        if (auto* self = static_cast<BatchDialog*>(reinterpret_cast<ModalDialog*>(GetWindowLongPtrW(dialog, GWLP_USERDATA)))) {
            self->Poll();
        }
    }

    // Needs worker_ to be alive, so Finish() calls it before the reset. The order decides what is
    // told: an error hides everything else, and a separator to change comes before cancellation
    // and counts.
    std::string SummaryText() const {
        if (!worker_->Error().empty()) {
            return "The run could not be done: " + worker_->Error();
        }
        const BatchSummary& summary = worker_->Summary();
        // A run whose every row failed on the decimal separator writes nothing;
        // naming the choice that reads the rows is the whole summary.
        if (const std::string& fix = summary.decimalSeparatorFix; !fix.empty()) {
            // The names repeat the entries of the decimal separator box, so that the user finds
            // the same words there; any other separator is shown as it is.
            const std::string choice = fix == "," ? "Comma ( , )" : fix == "." ? "Point ( . )" : fix;
            return "Nothing was written: every row's numbers are written with '" + fix + "' as decimal separator, "
                   "so choose " + choice + " under Decimal separator and run again.";
        }
        const std::string rows = summary.rows == 1 ? "1 row" : std::to_string(summary.rows) + " rows";
        if (summary.cancelled) {
            return "Cancelled after " + rows + ". No output file was written.";
        }
        std::string text = summary.failed == 0
                               ? rows + ", all calculated. Written to " + outputPath_ + "."
                               : rows + ", " + std::to_string(summary.failed) + " failed. Written to " + outputPath_ + ".";
        for (const BatchFailure& failure : summary.firstFailures) {
            text += "\nRow " + std::to_string(failure.row) + ": " + failure.error;
        }
        // The summary holds just the first failures. With 8 failed rows and 5 kept, five lines are
        // followed by "..." for the rest.
        if (summary.failed > summary.firstFailures.size()) {
            text += "\n...";
        }
        return text;
    }

    // The order matters: everything needed from the worker, including whether the run was clean,
    // is read before the reset. UpdateControls() then sees no worker and enables Run again. The
    // focus moves last, away from the Cancel button that has just been disabled.
    void Finish() {
        KillTimer(Handle(), kPollTimer);
        // A cancelled run empties the bar, any other end fills it. If the run ended before Poll()
        // set the range, the bar still has its default of 0 to 100 and 1000 is cut to its end.
        SendMessageW(progress_, PBM_SETPOS, worker_->Summary().cancelled ? 0 : 1000, 0);
        SetSummary(SummaryText());
        // Failures are to be read; a clean run is done with.
        const bool clean = worker_->Error().empty() && worker_->Summary().failed == 0 &&
                           worker_->Summary().decimalSeparatorFix.empty() && !worker_->Summary().cancelled;
        worker_.reset();
        UpdateControls();
        SetFocus(clean ? close_ : summary_);
    }

    // Held by reference, so the document window must outlive the dialog.
    DocumentWindow& window_;
    HWND fromFile_ = nullptr, fromSweeps_ = nullptr, input_ = nullptr, sweeps_ = nullptr, output_ = nullptr;
    HWND base_ = nullptr, baseFile_ = nullptr, prints_ = nullptr, delimiter_ = nullptr, separator_ = nullptr;
    HWND progress_ = nullptr, summary_ = nullptr, run_ = nullptr, cancelRun_ = nullptr, close_ = nullptr;
    HWND browseInput_ = nullptr, browseOutput_ = nullptr;
    std::vector<std::pair<HWND, std::string>> presses_;
    // Field keys by list row, since the rows themselves show the key together with a readable
    // name.
    std::vector<std::string> printKeys_;
    std::string outputPath_;
    std::string confirmedOutput_;  // chosen in Save As, which asked about replacing it
    // Declared last and so destroyed first, while the other members still exist.
    std::unique_ptr<BatchWorker> worker_;
};

}  // namespace

void RunBatchDialog(DocumentWindow& window) {
    // The dialog lives on the stack, so leaving this function destroys it together with any worker
    // it still holds.
    BatchDialog dialog(window);
    dialog.Run();
}

}  // namespace calc
