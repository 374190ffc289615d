// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/win32/goal_seek_window.h"

#include <windows.h>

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
#include "frame/win32/document_window.h"
#include "frame/win32/modal_dialog.h"
#include "frame/win32/wide_text.h"

namespace calc {
namespace {

enum : int { kResult = 10, kTarget, kInput, kButton, kAtLeast = 20, kAtMost, kNearest, kSolve = 30, kCancel, kApply };
constexpr UINT kSolved = WM_APP + 1;

// "unit2.hull (Unit 2, Hull HPs)"; a field without a key shows its EditN only.
std::string FieldLabel(const TForm& form, const TEdit& edit) {
    const std::string key(form.KeyOf(edit));
    const std::string name = form.AccessibleName(edit);
    return name.empty() || name == key ? key : key + " (" + name + ")";
}

class GoalSeekDialog : public ModalDialog {
public:
    explicit GoalSeekDialog(DocumentWindow& window)
        : ModalDialog(window.Handle(), L"Goal Seek", 440, 300), window_(window) {
        const TForm& form = window.Calculator().Form();
        Add(L"STATIC", L"&Set field:", SS_LEFT, 10, 13, 90, 16);
        result_ = Add(L"COMBOBOX", L"", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 110, 10, 320, 240, kResult);
        Add(L"STATIC", L"&To value:", SS_LEFT, 10, 41, 90, 16);
        target_ = Add(L"EDIT", L"", ES_AUTOHSCROLL | WS_TABSTOP, 110, 38, 320, 22, kTarget);
        Add(L"STATIC", L"&By changing:", SS_LEFT, 10, 69, 90, 16);
        input_ = Add(L"COMBOBOX", L"", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 110, 66, 320, 240, kInput);
        for (const TEdit* edit : form.Edits()) {
            const FieldEntry* entry = FindFieldEntry(form.Fields(), edit->Name());
            const std::wstring label = Wide(FieldLabel(form, *edit));
            // Without a field table every field may be either.
            if (entry == nullptr || entry->role == FieldRole::Result || !entry->writtenBy.empty()) {
                SendMessageW(result_, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(label.c_str()));
                results_.emplace_back(form.KeyOf(*edit));
            }
            if (entry == nullptr || entry->role == FieldRole::Input) {
                SendMessageW(input_, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(label.c_str()));
                inputs_.emplace_back(form.KeyOf(*edit));
            }
        }
        SendMessageW(result_, CB_SETCURSEL, 0, 0);
        SendMessageW(input_, CB_SETCURSEL, 0, 0);
        for (const auto& control : form.Controls()) {
            if (control->Layout().kind == ControlKind::Button && form.HasHandler(control->Name())) {
                buttons_.emplace_back(control->Name());
            }
        }
        if (buttons_.size() > 1) {
            Add(L"STATIC", L"B&utton:", SS_LEFT, 10, 97, 90, 16);
            button_ = Add(L"COMBOBOX", L"", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 110, 94, 320, 160, kButton);
            for (const std::string& name : buttons_) {
                const std::wstring label = Wide(name + " (" + form.AccessibleName(*form.Find(name)) + ")");
                SendMessageW(button_, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(label.c_str()));
            }
            FollowResult();
        }
        Add(L"STATIC", L"Side:", SS_LEFT, 10, 125, 90, 16);
        sides_[0] = Add(L"BUTTON", L"At &least", BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, 110, 122, 90, 20, kAtLeast);
        sides_[1] = Add(L"BUTTON", L"At &most", BS_AUTORADIOBUTTON, 205, 122, 90, 20, kAtMost);
        sides_[2] = Add(L"BUTTON", L"&Nearest", BS_AUTORADIOBUTTON, 300, 122, 90, 20, kNearest);
        SendMessageW(sides_[0], BM_SETCHECK, BST_CHECKED, 0);
        if (const auto& asked = window_.GoalSeek().LastQuestion()) {
            Ask(*asked);
        }
        status_ = Add(L"STATIC", L"", SS_LEFT | SS_NOPREFIX | WS_GROUP, 10, 154, 420, 100);
        solve_ = Add(L"BUTTON", L"S&olve", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 90, 264, 80, 26, kSolve);
        cancel_ = Add(L"BUTTON", L"&Cancel", BS_PUSHBUTTON | WS_TABSTOP, 175, 264, 80, 26, kCancel);
        apply_ = Add(L"BUTTON", L"&Apply", BS_PUSHBUTTON | WS_TABSTOP, 260, 264, 80, 26, kApply);
        Add(L"BUTTON", L"Close", BS_PUSHBUTTON | WS_TABSTOP, 345, 264, 80, 26, IDCANCEL);
        UpdateButtons();
    }

    ~GoalSeekDialog() override {
        cancelFlag_ = true;
        Join();
    }

protected:
    void OnCommand(int id, int notification) override {
        switch (id) {
            case kSolve: Solve(); return;
            case kCancel: cancelFlag_ = true; return;
            case kApply: Apply(); return;
            case kResult:
                if (notification == CBN_SELCHANGE) {
                    FollowResult();
                }
                return;
            case kAtLeast:
            case kAtMost:
            case kNearest:
                if (outcome_ && outcome_->solved) {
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
        Join();
        if (error_.empty()) {
            window_.GoalSeek().Solved(*outcome_);
            ShowOutcome();
        } else {
            SetWindowTextW(status_, Wide(error_).c_str());
        }
        UpdateButtons();
        SetFocus(solve_);  // the boxes were disabled while solving: the keys go on in the dialog
        if (std::exchange(applyWhenSolved_, false) && error_.empty()) {
            Apply();
        }
    }

    void OnCancel() override {
        window_.GoalSeek().Remember(Question());
        cancelFlag_ = true;
        Join();
        Close();
    }

private:
    static std::size_t Selected(HWND combo) {
        const LRESULT at = SendMessageW(combo, CB_GETCURSEL, 0, 0);
        return at < 0 ? 0 : static_cast<std::size_t>(at);
    }

    // The button a solve presses when none is named, as on the command line.
    void FollowResult() {
        if (button_ == nullptr || results_.empty()) {
            return;
        }
        const std::string button = DefaultSeekButton(window_.Calculator().Form(), results_[Selected(result_)]);
        for (std::size_t i = 0; i < buttons_.size(); ++i) {
            if (buttons_[i] == button) {
                SendMessageW(button_, CB_SETCURSEL, i, 0);
            }
        }
    }

    SeekSide Side() const {
        if (SendMessageW(sides_[1], BM_GETCHECK, 0, 0) == BST_CHECKED) {
            return SeekSide::AtMost;
        }
        if (SendMessageW(sides_[2], BM_GETCHECK, 0, 0) == BST_CHECKED) {
            return SeekSide::Nearest;
        }
        return SeekSide::AtLeast;
    }

    bool Solving() const { return worker_.joinable(); }

    void Join() {
        if (worker_.joinable()) {
            worker_.join();
        }
    }

    SeekQuestion Question() const {
        SeekQuestion question;
        if (results_.empty() || inputs_.empty()) {
            return question;
        }
        question.input = inputs_[Selected(input_)];
        question.result = results_[Selected(result_)];
        std::string target = Utf8(ControlText(target_));
        const auto first = target.find_first_not_of(" \t");
        const auto last = target.find_last_not_of(" \t");
        question.target = first == std::string::npos ? std::string() : target.substr(first, last - first + 1);
        if (button_ != nullptr) {
            question.button = buttons_[Selected(button_)];
        }
        question.side = Side();
        return question;
    }

    // The question asked last time this window's dialog was open.
    void Ask(const SeekQuestion& question) {
        const auto choose = [](HWND combo, const std::vector<std::string>& keys, const std::string& key) {
            for (std::size_t i = 0; combo != nullptr && i < keys.size(); ++i) {
                if (keys[i] == key) {
                    SendMessageW(combo, CB_SETCURSEL, i, 0);
                }
            }
        };
        choose(result_, results_, question.result);
        SetWindowTextW(target_, Wide(question.target).c_str());
        choose(input_, inputs_, question.input);
        choose(button_, buttons_, question.button);
        const int side = question.side == SeekSide::AtMost ? 1 : question.side == SeekSide::Nearest ? 2 : 0;
        for (int i = 0; i < 3; ++i) {
            SendMessageW(sides_[i], BM_SETCHECK, i == side ? BST_CHECKED : BST_UNCHECKED, 0);
        }
    }

    void Solve() {
        if (Solving() || results_.empty() || inputs_.empty()) {
            return;
        }
        const SeekQuestion question = Question();
        SeekRequest request = SeekRequestFor(question);
        solvedRequest_ = request;
        TForm& form = window_.Calculator().Form();
        cancelFlag_ = false;
        request.cancel = &cancelFlag_;
        window_.Calculator().TakeFieldTexts();
        window_.GoalSeek().Solving(question, TakeFieldSnapshot(form));
        outcome_.reset();
        error_.clear();
        SetWindowTextW(status_, L"Solving...");
        HWND dialog = Handle();
        // A form of its own: the window's stays with the window's thread.
        std::shared_ptr<TForm> copy = FormWithSnapshot(window_.Program(), TakeFieldSnapshot(form), form.Settings());
        worker_ = std::thread([this, dialog, request, copy] {
            UseExtendedPrecision();  // a new thread starts with the system's control word
            try {
                outcome_ = GoalSeek(*copy, request);
            } catch (const std::exception& failure) {
                error_ = failure.what();
            }
            PostMessageW(dialog, kSolved, 0, 0);
        });
        UpdateButtons();
    }

    void ShowOutcome() {
        const SeekOutcome& outcome = *outcome_;
        const std::string& input = solvedRequest_.input;
        const std::string& result = solvedRequest_.result;
        std::string text;
        const auto row = [&](const char* side, const std::optional<SeekPoint>& point) {
            if (point) {
                const bool chosen = outcome.chosen && point->inputText == outcome.chosen->inputText;
                text += std::string(chosen ? "> " : "  ") + side + input + " = " + point->inputText + " gives " +
                        result + " = " + point->resultText + "\n";
            }
        };
        row("At most the value: ", outcome.atMostSide);
        row("At least the value: ", outcome.atLeastSide);
        if (outcome.solved) {
            text += "Apply sets " + input + " to " + outcome.chosen->inputText + ", giving " + result + " = " +
                    outcome.chosen->resultText + ".";
            if (!outcome.note.empty()) {
                text += "\n" + outcome.note;
            }
        } else {
            text += outcome.reason;
            const bool stopped = outcome.status == SeekStatus::OutOfTime || outcome.status == SeekStatus::Cancelled;
            if (outcome.best && stopped) {
                text += "\nBest seen: " + input + " = " + outcome.best->inputText + " gives " + result + " = " +
                        outcome.best->resultText + ".";
            }
        }
        text += "\nEvaluations: " + std::to_string(outcome.evaluations) + ".";
        SetWindowTextW(status_, Wide(text).c_str());
    }

    void UpdateButtons() {
        const bool solving = Solving();
        EnableWindow(solve_, !solving);
        EnableWindow(cancel_, solving);
        EnableWindow(apply_, !solving && outcome_ && outcome_->chosen);
        for (HWND control : {result_, target_, input_, button_}) {
            if (control != nullptr) {
                EnableWindow(control, !solving);
            }
        }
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
            applyWhenSolved_ = true;
            Solve();
            return;
        }
        window_.ApplyFieldTexts(*texts);
        SetWindowTextW(status_, (ControlText(status_) + L"\nApplied.").c_str());
    }

    DocumentWindow& window_;
    HWND result_ = nullptr, target_ = nullptr, input_ = nullptr, button_ = nullptr;
    HWND sides_[3] = {};
    HWND status_ = nullptr, solve_ = nullptr, cancel_ = nullptr, apply_ = nullptr;
    std::vector<std::string> results_, inputs_, buttons_;
    std::atomic<bool> cancelFlag_{false};
    std::thread worker_;
    SeekRequest solvedRequest_;
    bool applyWhenSolved_ = false;
    std::optional<SeekOutcome> outcome_;  // written by the worker, read after it is joined
    std::string error_;
};

}  // namespace

void RunGoalSeekDialog(DocumentWindow& window) {
    GoalSeekDialog dialog(window);
    dialog.Run();
}

}  // namespace calc
