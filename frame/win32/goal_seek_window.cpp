// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/win32/goal_seek_window.h"

#include <windows.h>
#include <commctrl.h>

#include <atomic>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "frame/form/field_snapshot.h"
#include "frame/goal_seek/goal_seek.h"
#include "frame/numbers/fpu.h"
#include "frame/session/dialog_placement.h"
#include "frame/session/seek_choices.h"
#include "frame/session/seek_outcome_text.h"
#include "frame/session/seek_question_check.h"
#include "frame/session/text_filter.h"
#include "frame/win32/document_window.h"
#include "frame/win32/modal_dialog.h"
#include "frame/win32/wide_text.h"

namespace calc {
namespace {

// Asks which input value brings a result to a target, searches for it on a worker thread and
// writes the answer into the calculator window. Solve turns the controls into a question, checks
// it and starts the worker on a copy of the form. The worker stores an outcome or an error and
// posts kSolved; the window's thread then joins it, shows the outcome and enables Apply if a point
// was chosen. Questions and outcomes also go to the window's GoalSeekModel, from which the next
// dialog takes its starting question. The worker uses the dialog's members, so it must be joined
// before they go.
enum : int {
    kResult = 10, kTarget, kInput, kButton, kOther, kFilter, kFrom, kTo, kStep,
    kAtLeast = 20, kAtMost, kNearest,
    kToValue = 25, kToResult,
    kSolve = 30, kCancel, kApply
};
// Posted by the worker as its last step and handled in OnAppMessage on the window's thread.
constexpr UINT kSolved = WM_APP + 1;

// Strips spaces and tabs only. "  5 " gives first = 2 and last = 2, so one character is kept: "5".
// A text of nothing but blanks gives an empty string.
std::string Trimmed(const std::wstring& text) {
    const std::string utf8 = Utf8(text);
    const auto first = utf8.find_first_not_of(" \t");
    const auto last = utf8.find_last_not_of(" \t");
    return first == std::string::npos ? std::string() : utf8.substr(first, last - first + 1);
}

// Adds the labels in the order of choices, so a position in the list is also an index into the
// vector; Selected's callers rely on that.
void Fill(HWND combo, const std::vector<SeekChoice>& choices) {
    for (const SeekChoice& choice : choices) {
        const std::wstring label = Wide(choice.label);
        SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(label.c_str()));
    }
    SendMessageW(combo, CB_SETCURSEL, 0, 0);
}

class GoalSeekDialog : public ModalDialog {
public:
    explicit GoalSeekDialog(DocumentWindow& window)
        : ModalDialog(window.Handle(), L"Goal Seek", 460, 420), window_(window),
          choices_(SeekChoicesOf(window.Calculator().Form())) {
        Add(L"STATIC", L"&Set field:", SS_LEFT, 10, 13, 100, 16);
        result_ = Add(L"COMBOBOX", L"", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 120, 10, 330, 240, kResult);
        Fill(result_, choices_.results);
        // Both kinds of target in one group, so ticking one clears the other.
        toValue_ = Add(L"BUTTON", L"&To value:", BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, 10, 39, 105, 20, kToValue);
        toResult_ = Add(L"BUTTON", L"Another r&esult:", BS_AUTORADIOBUTTON, 10, 67, 105, 20, kToResult);
        SendMessageW(toValue_, BM_SETCHECK, BST_CHECKED, 0);
        target_ = Add(L"EDIT", L"", ES_AUTOHSCROLL | WS_TABSTOP | WS_GROUP, 120, 38, 330, 22, kTarget);
        other_ = Add(L"COMBOBOX", L"", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 120, 66, 330, 240, kOther);
        Fill(other_, choices_.results);
        // A long list of inputs: what is typed in the filter narrows it.
        Add(L"STATIC", L"&By changing:", SS_LEFT, 10, 97, 100, 16);
        filter_ = Add(L"EDIT", L"", ES_AUTOHSCROLL | WS_TABSTOP, 120, 94, 100, 22, kFilter);
        SendMessageW(filter_, EM_SETCUEBANNER, TRUE, reinterpret_cast<LPARAM>(L"filter"));
        input_ = Add(L"COMBOBOX", L"", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 225, 94, 225, 240, kInput);
        FilterInputs();
        Add(L"STATIC", L"Search &from:", SS_LEFT, 10, 125, 100, 16);
        from_ = Add(L"EDIT", L"", ES_AUTOHSCROLL | WS_TABSTOP, 120, 122, 150, 22, kFrom);
        Add(L"STATIC", L"to", SS_CENTER, 270, 125, 30, 16);
        to_ = Add(L"EDIT", L"", ES_AUTOHSCROLL | WS_TABSTOP, 300, 122, 150, 22, kTo);
        Add(L"STATIC", L"&Round to:", SS_LEFT, 10, 153, 100, 16);
        step_ = Add(L"EDIT", L"", ES_AUTOHSCROLL | WS_TABSTOP, 120, 150, 150, 22, kStep);
        SendMessageW(step_, EM_SETCUEBANNER, TRUE, reinterpret_cast<LPARAM>(L"none"));
        int top = 178;
        // With one button or none there is no such box and button_ stays null, which FollowResult,
        // Select, Question and UpdateButtons allow for. With the box, the rows below move down 28
        // pixels: the status text starts at 236 instead of 208 and is 144 high instead of 172,
        // ending at 380 either way.
        if (choices_.buttons.size() > 1) {
            Add(L"STATIC", L"B&utton:", SS_LEFT, 10, top + 3, 100, 16);
            button_ = Add(L"COMBOBOX", L"", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 120, top, 330, 160, kButton);
            Fill(button_, choices_.buttons);
            FollowResult();
            top += 28;
        }
        Add(L"STATIC", L"Side:", SS_LEFT, 10, top + 3, 100, 16);
        sides_[0] = Add(L"BUTTON", L"At &least", BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, 120, top, 90, 20, kAtLeast);
        sides_[1] = Add(L"BUTTON", L"At &most", BS_AUTORADIOBUTTON, 215, top, 90, 20, kAtMost);
        sides_[2] = Add(L"BUTTON", L"&Nearest", BS_AUTORADIOBUTTON, 310, top, 90, 20, kNearest);
        SendMessageW(sides_[0], BM_SETCHECK, BST_CHECKED, 0);
        // Comes after the side buttons exist, because Ask sets them as well.
        if (const auto& asked = window_.GoalSeek().LastQuestion()) {
            Ask(*asked);
        }
        status_ = Add(L"STATIC", L"", SS_LEFT | SS_NOPREFIX | WS_GROUP, 10, top + 30, 440, 380 - top - 30);
        solve_ = Add(L"BUTTON", L"S&olve", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 110, 384, 80, 26, kSolve);
        cancel_ = Add(L"BUTTON", L"&Cancel", BS_PUSHBUTTON | WS_TABSTOP, 195, 384, 80, 26, kCancel);
        apply_ = Add(L"BUTTON", L"&Apply", BS_PUSHBUTTON | WS_TABSTOP, 280, 384, 80, 26, kApply);
        Add(L"BUTTON", L"Close", BS_PUSHBUTTON | WS_TABSTOP, 365, 384, 80, 26, IDCANCEL);
        // FilterInputs and Ask already led to these two calls, but before all the controls were
        // made, so both are repeated now.
        ShowRangeHints();
        UpdateButtons();
    }

    // Destroying a thread that is still joinable ends the program, and the worker writes to
    // members. The flag goes up first so that the search is told to stop before the join waits for
    // it.
    ~GoalSeekDialog() override {
        cancelFlag_ = true;
        Join();
    }

protected:
    void OnCommand(int id, int notification) override {
        switch (id) {
            case kSolve: Solve(); return;
            // Only raises the flag. The dialog counts as solving until the worker has posted
            // kSolved and been joined.
            case kCancel: cancelFlag_ = true; return;
            case kApply: Apply(); return;
            case kResult:
                if (notification == CBN_SELCHANGE) {
                    FollowResult();
                }
                return;
            case kInput:
                if (notification == CBN_SELCHANGE) {
                    chosenInput_ = SelectedInput();
                    ShowRangeHints();
                }
                return;
            case kFilter:
                if (notification == EN_CHANGE) {
                    FilterInputs();
                }
                return;
            case kToValue:
            case kToResult:
                if (notification == BN_CLICKED) {
                    SetAgainstResult(id == kToResult);
                }
                return;
            case kAtLeast:
            case kAtMost:
            case kNearest:
                if (outcome_ && outcome_->solved) {
                    // No new worker is started for a change of side: the model is told the side,
                    // and the dialog takes over the outcome the model then holds.
                    window_.GoalSeek().ChooseSide(Side(), window_.Calculator().Form().Settings().decimalSeparator);
                    outcome_ = window_.GoalSeek().Outcome();
                    ShowOutcome();
                }
                return;
            default: return;
        }
    }

    void OnAppMessage(UINT message, WPARAM, LPARAM) override {
        if (message != kSolved) {
            return;
        }
        // The join makes the worker's writes to outcome_ and error_ visible here, and it turns
        // Solving() false, so UpdateButtons below enables the boxes again.
        Join();
        if (error_.empty()) {
            window_.GoalSeek().Solved(*outcome_);
            ShowOutcome();
        } else {
            SetWindowTextW(status_, Wide(error_).c_str());
        }
        UpdateButtons();
        // The boxes were disabled while solving: the keys go on where they were.
        FocusControl(focusBeforeSolve_ != nullptr && IsWindowEnabled(focusBeforeSolve_) ? focusBeforeSolve_ : solve_);
        // The wish is cleared before Apply runs, because Apply may set it again and start another
        // solve. A failed solve drops it too.
        if (std::exchange(applyWhenSolved_, false) && error_.empty()) {
            Apply();
        }
    }

    void OnCancel() override {
        // Reads the controls, so it has to come before Close. A question that was typed but never
        // solved is kept as well.
        window_.GoalSeek().Remember(Question());
        cancelFlag_ = true;
        Join();
        Close();
    }

private:
    // CB_GETCURSEL gives -1 when nothing is selected, which becomes 0 here. Callers must therefore
    // check for an empty list before indexing with the result.
    static std::size_t Selected(HWND combo) {
        const LRESULT at = SendMessageW(combo, CB_GETCURSEL, 0, 0);
        return at < 0 ? 0 : static_cast<std::size_t>(at);
    }

    // A key that is not among the choices leaves the selection as it was, and a null combo is
    // skipped.
    static void Select(HWND combo, const std::vector<SeekChoice>& choices, const std::string& key) {
        if (const std::optional<std::size_t> index = combo != nullptr ? ChoiceIndex(choices, key) : std::nullopt) {
            SendMessageW(combo, CB_SETCURSEL, *index, 0);
        }
    }

    void FocusControl(HWND control) {
        SetFocus(control);
        // Edit controls report DLGC_HASSETSEL; a combo box or button just gets the focus.
        if (SendMessageW(control, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL) {
            SendMessageW(control, EM_SETSEL, 0, -1);  // a box to correct, its text selected
        }
    }

    std::string SelectedResult(HWND combo) const {
        return choices_.results.empty() ? std::string() : choices_.results[Selected(combo)].key;
    }

    std::string SelectedInput() const {
        const std::size_t at = Selected(input_);
        // Goes from the list position through shownInputs_ to the input. With shownInputs_ = {2,
        // 5}, position 1 means choices_.inputs[5]. When the filter hides every input, the last
        // chosen key is returned.
        return at < shownInputs_.size() ? choices_.inputs[shownInputs_[at]].key : chosenInput_;
    }

    // The inputs whose label holds the filter's text; the one chosen stays chosen
    // while shown, else the first shown is.
    void FilterInputs() {
        shownInputs_ = FilterLabels(ChoiceLabels(choices_.inputs), Trimmed(ControlText(filter_)));
        SendMessageW(input_, CB_RESETCONTENT, 0, 0);
        std::size_t selected = 0;
        for (std::size_t i = 0; i < shownInputs_.size(); ++i) {
            const SeekChoice& choice = choices_.inputs[shownInputs_[i]];
            const std::wstring label = Wide(choice.label);
            SendMessageW(input_, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(label.c_str()));
            if (choice.key == chosenInput_) {
                selected = i;
            }
        }
        // Position -1 clears the selection of an empty list.
        SendMessageW(input_, CB_SETCURSEL, shownInputs_.empty() ? static_cast<WPARAM>(-1) : selected, 0);
        // With nothing shown, chosenInput_ is left alone, so the earlier choice returns once the
        // filter lets it through again.
        if (!shownInputs_.empty()) {
            chosenInput_ = SelectedInput();
        }
        ShowRangeHints();
    }

    void SelectInput(const std::string& key) {
        // Changing the filter's text raises EN_CHANGE, which can run FilterInputs by itself. The
        // key is set before that and again after it, so that the explicit call below looks for
        // this key. A key that no input has ends in the first one shown.
        chosenInput_ = key;
        SetWindowTextW(filter_, L"");  // every input shown, the chosen one selected
        chosenInput_ = key;
        FilterInputs();
    }

    // Empty range boxes search the input's domain: their hints say what it is.
    void ShowRangeHints() {
        const RangeHints hints = SearchRangeHints(window_.Calculator().Form(), SelectedInput());
        // The temporary wide text lives until the end of this statement, and SendMessageW returns
        // only after the message is handled.
        SendMessageW(from_, EM_SETCUEBANNER, TRUE, reinterpret_cast<LPARAM>(Wide(hints.from).c_str()));
        SendMessageW(to_, EM_SETCUEBANNER, TRUE, reinterpret_cast<LPARAM>(Wide(hints.to).c_str()));
    }

    // BM_SETCHECK does not clear the other button of a group, so both are set. Ask calls this
    // without any click, hence the explicit UpdateButtons for the two target boxes.
    void SetAgainstResult(bool against) {
        SendMessageW(toValue_, BM_SETCHECK, against ? BST_UNCHECKED : BST_CHECKED, 0);
        SendMessageW(toResult_, BM_SETCHECK, against ? BST_CHECKED : BST_UNCHECKED, 0);
        UpdateButtons();
    }

    bool AgainstResult() const { return SendMessageW(toResult_, BM_GETCHECK, 0, 0) == BST_CHECKED; }

    // The button a solve presses when none is named, as on the command line.
    void FollowResult() {
        if (button_ != nullptr && !choices_.results.empty()) {
            Select(button_, choices_.buttons, DefaultSeekButton(window_.Calculator().Form(), SelectedResult(result_)));
        }
    }

    // At least is the answer when neither of the other two is checked.
    SeekSide Side() const {
        if (SendMessageW(sides_[1], BM_GETCHECK, 0, 0) == BST_CHECKED) {
            return SeekSide::AtMost;
        }
        if (SendMessageW(sides_[2], BM_GETCHECK, 0, 0) == BST_CHECKED) {
            return SeekSide::Nearest;
        }
        return SeekSide::AtLeast;
    }

    // A thread stays joinable after its function has returned, so this holds from the start in
    // Solve until Join, not merely while the search runs.
    bool Solving() const { return worker_.joinable(); }

    void Join() {
        if (worker_.joinable()) {
            worker_.join();
        }
    }

    // A form without results or inputs gives a default question. The target, range and step stay
    // as typed, trimmed but not parsed.
    SeekQuestion Question() const {
        SeekQuestion question;
        if (choices_.results.empty() || choices_.inputs.empty()) {
            return question;
        }
        question.input = SelectedInput();
        question.result = SelectedResult(result_);
        question.target = Trimmed(ControlText(target_));
        if (button_ != nullptr) {
            question.button = choices_.buttons[Selected(button_)].key;
        }
        question.side = Side();
        question.againstResult = AgainstResult();
        question.otherResult = SelectedResult(other_);
        question.from = Trimmed(ControlText(from_));
        question.to = Trimmed(ControlText(to_));
        question.step = Trimmed(ControlText(step_));
        return question;
    }

    // The question asked last time this window's dialog was open.
    void Ask(const SeekQuestion& question) {
        Select(result_, choices_.results, question.result);
        SetWindowTextW(target_, Wide(question.target).c_str());
        SelectInput(question.input);
        // CB_SETCURSEL raises no CBN_SELCHANGE, so selecting the result above did not run
        // FollowResult, and the remembered button is what ends up selected.
        Select(button_, choices_.buttons, question.button);
        Select(other_, choices_.results, question.otherResult);
        SetAgainstResult(question.againstResult);
        SetWindowTextW(from_, Wide(question.from).c_str());
        SetWindowTextW(to_, Wide(question.to).c_str());
        SetWindowTextW(step_, Wide(question.step).c_str());
        // The index matches sides_: 0 for at least, 1 for at most, 2 for nearest.
        const int side = question.side == SeekSide::AtMost ? 1 : question.side == SeekSide::Nearest ? 2 : 0;
        for (int i = 0; i < 3; ++i) {
            SendMessageW(sides_[i], BM_SETCHECK, i == side ? BST_CHECKED : BST_UNCHECKED, 0);
        }
    }

    void Solve() {
        // One worker at a time: assigning to a joinable std::thread ends the program. An empty
        // input list means the filter hides every input, so there is nothing to vary.
        if (Solving() || choices_.results.empty() || shownInputs_.empty()) {
            return;
        }
        const SeekQuestion question = Question();
        TForm& form = window_.Calculator().Form();
        if (const std::optional<SeekProblem> problem = QuestionProblem(form, question)) {
            window_.GoalSeek().Remember(question);
            // Apply may have set this just before calling; a question that cannot be solved must
            // not be applied by some later solve.
            applyWhenSolved_ = false;
            SetWindowTextW(status_, Wide(problem->text).c_str());
            // Indexed by the number of problem->box, so the order here must follow that
            // enumeration.
            const HWND boxes[] = {from_, to_, step_, other_};
            FocusControl(boxes[static_cast<int>(problem->box)]);
            return;
        }
        SeekRequest request = SeekRequestFor(question);
        solvedQuestion_ = question;
        // An earlier Cancel leaves the flag up, so it is lowered before the new worker can see it.
        // The request holds only a pointer to this member.
        cancelFlag_ = false;
        request.cancel = &cancelFlag_;
        window_.Calculator().TakeFieldTexts();
        window_.GoalSeek().Solving(question, TakeFieldSnapshot(form));
        // The old answer goes away now, so Apply has nothing to work with until the new one
        // arrives.
        outcome_.reset();
        error_.clear();
        // Read before UpdateButtons disables the boxes, the focused one perhaps among them.
        focusBeforeSolve_ = GetFocus();
        SetWindowTextW(status_, L"Solving...");
        HWND dialog = Handle();
        // A form of its own: the window's stays with the window's thread.
        std::shared_ptr<TForm> copy = FormWithSnapshot(window_.Program(), TakeFieldSnapshot(form), form.Settings());
        worker_ = std::thread([this, dialog, request, copy] {
            UseExtendedPrecision();  // a new thread starts with the system's control word
            // An exception leaving a thread function ends the program, so its text is kept for the
            // window's thread to show.
            try {
                outcome_ = GoalSeek(*copy, request);
            } catch (const std::exception& failure) {
                error_ = failure.what();
            }
            // Posted rather than sent: a sent message would wait for the window's thread, which
            // may itself be waiting in Join for this worker.
            PostMessageW(dialog, kSolved, 0, 0);
        });
        UpdateButtons();
    }

    // Needs outcome_ to be set. A side without a point gets no line.
    void ShowOutcome() {
        const SeekOutcome& outcome = *outcome_;
        std::string text;
        const auto row = [&](const char* side, const std::optional<SeekPoint>& point) {
            if (point) {
                // The chosen point is recognised by its input text: if "12" was chosen, the line
                // for 12 starts with "> " and one for 13 with two spaces.
                const bool chosen = outcome.chosen && point->inputText == outcome.chosen->inputText;
                text += std::string(chosen ? "> " : "  ") + side + solvedQuestion_.input + " = " + point->inputText +
                        " gives " + solvedQuestion_.result + " = " + ShownResult(solvedQuestion_, *point) + "\n";
            }
        };
        row("At most the value: ", outcome.atMostSide);
        row("At least the value: ", outcome.atLeastSide);
        text += OutcomeText(solvedQuestion_, outcome);
        SetWindowTextW(status_, Wide(text).c_str());
    }

    void UpdateButtons() {
        const bool solving = Solving();
        EnableWindow(solve_, !solving);
        EnableWindow(cancel_, solving);
        // Testing solving first keeps outcome_ unread here while the worker may be writing it.
        EnableWindow(apply_, !solving && outcome_ && outcome_->chosen);
        for (HWND control : {result_, input_, filter_, button_, toValue_, toResult_, from_, to_, step_}) {
            if (control != nullptr) {
                EnableWindow(control, !solving);
            }
        }
        // When idle, exactly one of the two target controls is enabled, according to the radio
        // buttons.
        EnableWindow(target_, !solving && !AgainstResult());
        EnableWindow(other_, !solving && AgainstResult());
    }

    // Presses the button with the chosen input on a copy of the window's texts, then
    // writes every field that changed into the window in one undoable step. An
    // answer to an earlier question, or to other texts, is solved again first.
    void Apply() {
        if (Solving() || !outcome_ || !outcome_->chosen) {
            return;
        }
        window_.Calculator().TakeFieldTexts();
        const std::optional<FieldSnapshot> texts =
            window_.GoalSeek().TextsToApply(window_.Program(), Question(), window_.Calculator().Form());
        if (!texts) {
            // Set before Solve, which clears it again if the question has a problem. Otherwise
            // OnAppMessage calls Apply once more when the answer is in.
            applyWhenSolved_ = true;
            Solve();
            return;
        }
        window_.ApplyFieldTexts(*texts);
        SetWindowTextW(status_, (ControlText(status_) + L"\nApplied.").c_str());
    }

    DocumentWindow& window_;
    // Filled once from the form. The list positions and shownInputs_ index into it, so it must not
    // change while the dialog lives.
    SeekChoices choices_;
    HWND result_ = nullptr, target_ = nullptr, input_ = nullptr, button_ = nullptr, other_ = nullptr;
    HWND toValue_ = nullptr, toResult_ = nullptr, filter_ = nullptr, from_ = nullptr, to_ = nullptr, step_ = nullptr;
    HWND sides_[3] = {};
    HWND status_ = nullptr, solve_ = nullptr, cancel_ = nullptr, apply_ = nullptr;
    HWND focusBeforeSolve_ = nullptr;
    std::vector<std::size_t> shownInputs_;  // the inputs the list shows, by index into choices_.inputs
    // The key of the input last chosen, kept even while the filter hides it.
    std::string chosenInput_;
    // Raised on the window's thread and handed to the search through request.cancel, hence atomic.
    std::atomic<bool> cancelFlag_{false};
    std::thread worker_;
    // The question outcome_ answers; the controls may have been edited since, so ShowOutcome words
    // its text from this one.
    SeekQuestion solvedQuestion_;
    bool applyWhenSolved_ = false;
    std::optional<SeekOutcome> outcome_;  // written by the worker, read after it is joined
    std::string error_;
};

// Beside the calculator window rather than over its results, as every view places it.
void PlaceBeside(HWND dialog, HWND owner) {
    RECT frame = {}, size = {};
    GetWindowRect(owner, &frame);
    GetWindowRect(dialog, &size);
    MONITORINFO monitor = {};
    monitor.cbSize = sizeof monitor;
    // Without the monitor's measures the dialog stays where it was created.
    if (!GetMonitorInfoW(MonitorFromWindow(owner, MONITOR_DEFAULTTONEAREST), &monitor)) {
        return;
    }
    const RECT& room = monitor.rcWork;
    // RECT holds edges while BesideOwner is given a position and a size: edges 100 and 900 become
    // x 100 and width 800. When it finds no place, the dialog is not moved.
    if (const std::optional<ScreenPoint> place =
            BesideOwner({frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top},
                        size.right - size.left, size.bottom - size.top,
                        {room.left, room.top, room.right - room.left, room.bottom - room.top})) {
        // SWP_NOSIZE makes the system ignore the two zeros for width and height.
        SetWindowPos(dialog, nullptr, place->x, place->y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

}  // namespace

void RunGoalSeekDialog(DocumentWindow& window) {
    GoalSeekDialog dialog(window);
    // Placed before Run, since Run holds this function until the modal dialog is done.
    PlaceBeside(dialog.Handle(), window.Handle());
    dialog.Run();
}

}  // namespace calc
