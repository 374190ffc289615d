// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/window/goal_seek_dialog.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStringListModel>
#include <QVBoxLayout>

#include <exception>
#include <utility>
#include <vector>

#include "frame/form/field_snapshot.h"
#include "frame/session/dialog_placement.h"
#include "frame/session/seek_outcome_text.h"
#include "frame/session/seek_question_check.h"
#include "frame/session/text_filter.h"
#include "frame/window/main_window.h"

namespace calc {
namespace {

// Asks which input value brings a result to a target, and searches for it on a worker thread.
// Solve checks the question, copies the field texts and starts the thread; the thread works on a
// form of its own and posts Finish back to the dialog's thread, which shows the outcome. Apply
// writes the found texts into the window, solving again first if question or texts have changed.
// The cancel flag is shared with the running search, and the thread is joined before another
// starts or the dialog goes.
void Fill(QComboBox* box, const std::vector<SeekChoice>& choices) {
    for (const SeekChoice& choice : choices) {
        box->addItem(Q(choice.label), Q(choice.key));
    }
}

QLabel* SelectableLabel() {
    auto* label = new QLabel;
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Plain text, so that a "<" in a message is not read as markup.
    label->setTextFormat(Qt::PlainText);
    return label;
}

}  // namespace

// Builds the boxes, connects them, and puts the model's last question back before the hints and
// buttons are brought up to date.
GoalSeekDialog::GoalSeekDialog(CalculatorMainWindow& window)
    : QDialog(&window), window_(window), model_(window.GoalSeek()) {
    setWindowTitle(tr("Goal Seek"));
    const TForm& form = window.Form();

    choices_ = SeekChoicesOf(form);
    result_ = new QComboBox;
    input_ = new QComboBox;
    other_ = new QComboBox;
    Fill(result_, choices_.results);
    Fill(other_, choices_.results);
    Fill(input_, choices_.inputs);
    // Long result names show whole in the list; the closed box keeps the dialog
    // narrow enough for a scaled screen, where its labels would be cut.
    for (QComboBox* box : {result_, other_, input_}) {
        box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        box->setMinimumContentsLength(32);
    }
    target_ = new QLineEdit;
    toValue_ = new QRadioButton(tr("&To value:"));
    toResult_ = new QRadioButton(tr("Another r&esult:"));
    // The groups keep the two target kinds and the sides apart. Radio buttons with one parent
    // exclude each other by default, so without groups choosing a side would clear the target
    // kind.
    auto* targetKind = new QButtonGroup(this);
    targetKind->addButton(toValue_);
    targetKind->addButton(toResult_);
    toValue_->setChecked(true);
    // One connection is enough: in an exclusive pair this button toggles whichever of the two is
    // picked.
    connect(toResult_, &QRadioButton::toggled, this, &GoalSeekDialog::UpdateTargetKind);

    from_ = new QLineEdit;
    to_ = new QLineEdit;
    step_ = new QLineEdit;
    step_->setPlaceholderText(tr("none"));
    auto* range = new QHBoxLayout;
    range->addWidget(from_, 1);
    range->addWidget(new QLabel(tr("to")));
    range->addWidget(to_, 1);

    auto* question = new QFormLayout;
    question->addRow(tr("&Set field:"), result_);
    question->addRow(toValue_, target_);
    question->addRow(toResult_, other_);
    question->addRow(tr("&By changing:"), input_);
    auto* rangeLabel = new QLabel(tr("Search &from:"));
    rangeLabel->setBuddy(from_);
    question->addRow(rangeLabel, range);
    question->addRow(tr("&Round to:"), step_);
    // With one button or none there is nothing to choose, and button_ stays null; code that uses
    // it has to test for that.
    if (choices_.buttons.size() > 1) {
        button_ = new QComboBox;
        Fill(button_, choices_.buttons);
        question->addRow(tr("B&utton:"), button_);
        // The button a solve presses when none is named, as on the command line.
        const auto followResult = [this, &form] {
            const std::string button = DefaultSeekButton(form, result_->currentData().toString().toStdString());
            button_->setCurrentIndex(button_->findData(Q(button)));
        };
        connect(result_, &QComboBox::currentIndexChanged, this, followResult);
        // The result box was filled before the connection was made, so the first choice is set by
        // hand.
        followResult();
    }
    side_ = new QButtonGroup(this);
    auto* sides = new QHBoxLayout;
    const std::pair<SeekSide, QString> sideNames[] = {
        {SeekSide::AtLeast, tr("At &least")}, {SeekSide::AtMost, tr("At &most")}, {SeekSide::Nearest, tr("&Nearest")}};
    for (const auto& [side, name] : sideNames) {
        auto* radio = new QRadioButton(name);
        // The button's id is the SeekSide value itself, which Side() casts back.
        side_->addButton(radio, static_cast<int>(side));
        sides->addWidget(radio);
    }
    side_->button(static_cast<int>(SeekSide::AtLeast))->setChecked(true);
    sides->addStretch();
    question->addRow(tr("Side:"), sides);
    connect(side_, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        // A switch toggles two buttons, one off and one on; only the one going on counts. A solved
        // outcome is then shown for the new side without another search.
        if (checked && outcome_ && outcome_->solved) {
            model_.ChooseSide(Side(), window_.Form().Settings().decimalSeparator);
            outcome_ = model_.Outcome();
            ShowOutcome();
        }
    });
    // 76 inputs in one list: typing part of a key or label narrows it, by the
    // same rule as every view's filter.
    input_->setEditable(true);
    // Enter must not add the typed text as an item, since that item would have no key.
    input_->setInsertPolicy(QComboBox::NoInsert);
    inputMatches_ = new QStringListModel(this);
    auto* completer = new QCompleter(inputMatches_, this);
    // FilterInputs has already picked the matches. The completer's own prefix matching would hide
    // labels that match elsewhere than at their start.
    completer->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
    input_->setCompleter(completer);
    // textEdited comes from typing only, so text set by the program does not open the list.
    connect(input_->lineEdit(), &QLineEdit::textEdited, this, &GoalSeekDialog::FilterInputs);
    connect(input_, &QComboBox::currentIndexChanged, this, &GoalSeekDialog::ShowRangeHints);

    auto* crossing = new QGroupBox(tr("Crossing"));
    auto* grid = new QGridLayout(crossing);
    shortInput_ = SelectableLabel();
    shortResult_ = SelectableLabel();
    reachInput_ = SelectableLabel();
    reachResult_ = SelectableLabel();
    grid->addWidget(new QLabel(tr("Input")), 0, 1);
    grid->addWidget(new QLabel(tr("Result")), 0, 2);
    // Named by where the result lies, since a smaller result is the better one as often as a larger.
    grid->addWidget(new QLabel(tr("At most the value:")), 1, 0);
    grid->addWidget(shortInput_, 1, 1);
    grid->addWidget(shortResult_, 1, 2);
    grid->addWidget(new QLabel(tr("At least the value:")), 2, 0);
    grid->addWidget(reachInput_, 2, 1);
    grid->addWidget(reachResult_, 2, 2);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(2, 1);
    status_ = SelectableLabel();
    status_->setWordWrap(true);
    // Keeps room for six lines from the start, so an outcome of that length does not shift the
    // layout.
    status_->setMinimumHeight(status_->fontMetrics().lineSpacing() * 6);
    status_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    grid->addWidget(status_, 3, 0, 1, 3);

    auto* box = new QDialogButtonBox;
    // Action and apply roles leave the dialog open; only Close, through rejected, ends it.
    solveButton_ = box->addButton(tr("S&olve"), QDialogButtonBox::ActionRole);
    cancelButton_ = box->addButton(tr("&Cancel"), QDialogButtonBox::ActionRole);
    applyButton_ = box->addButton(tr("&Apply"), QDialogButtonBox::ApplyRole);
    box->addButton(QDialogButtonBox::Close);
    // Enter in a box solves.
    solveButton_->setDefault(true);
    connect(solveButton_, &QPushButton::clicked, this, &GoalSeekDialog::Solve);
    connect(cancelButton_, &QPushButton::clicked, this, &GoalSeekDialog::CancelSolve);
    connect(applyButton_, &QPushButton::clicked, this, &GoalSeekDialog::Apply);
    connect(box, &QDialogButtonBox::rejected, this, &GoalSeekDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(question);
    layout->addWidget(crossing);
    layout->addWidget(box);
    setMinimumWidth(fontMetrics().averageCharWidth() * 70);
    if (model_.LastQuestion()) {
        Ask(*model_.LastQuestion());
    }
    // Called by hand: if the input box still stands on its first item, no index change was
    // signalled.
    ShowRangeHints();
    UpdateButtons();
}

// Empty range boxes search the input's domain: their hints say what it is.
void GoalSeekDialog::ShowRangeHints() {
    const RangeHints hints = SearchRangeHints(window_.Form(), input_->currentData().toString().toStdString());
    from_->setPlaceholderText(Q(hints.from));
    to_->setPlaceholderText(Q(hints.to));
}

// The matches are rebuilt at each keystroke from the full list of labels, so deleting a character
// brings inputs back.
void GoalSeekDialog::FilterInputs(const QString& typed) {
    QStringList matches;
    const std::vector<std::string> labels = ChoiceLabels(choices_.inputs);
    for (const std::size_t index : FilterLabels(labels, typed.toStdString())) {
        matches.append(Q(labels[index]));
    }
    inputMatches_->setStringList(matches);
    // An emptied box or a text without matches updates the list but does not open it.
    if (!typed.isEmpty() && !matches.isEmpty()) {
        input_->completer()->complete();
    }
}

// Checks the wanted button instead of clearing the other, which an exclusive group does not allow.
void GoalSeekDialog::SetAgainstResult(bool against) { (against ? toResult_ : toValue_)->setChecked(true); }

// Enables the box of the checked target kind only, and neither while solving.
void GoalSeekDialog::UpdateTargetKind() {
    const bool solving = Solving();
    target_->setEnabled(!solving && toValue_->isChecked());
    other_->setEnabled(!solving && toResult_->isChecked());
}

QString GoalSeekDialog::StatusText() const { return status_->text(); }

// Puts a question into the boxes, the counterpart of Question().
void GoalSeekDialog::Ask(const SeekQuestion& question) {
    const auto choose = [](QComboBox* box, const std::string& key) {
        // A key that is not in the list gives -1 and leaves the box as it stands; so does a
        // missing button box.
        if (const int index = box != nullptr ? box->findData(Q(key)) : -1; index >= 0) {
            box->setCurrentIndex(index);
        }
    };
    // The result goes before the button: changing it selects that result's default button, which
    // would overwrite a button chosen earlier.
    choose(result_, question.result);
    target_->setText(Q(question.target));
    choose(input_, question.input);
    choose(button_, question.button);
    choose(other_, question.otherResult);
    SetAgainstResult(question.againstResult);
    from_->setText(Q(question.from));
    to_->setText(Q(question.to));
    step_->setText(Q(question.step));
    SetSide(question.side);
}

// The worker reads cancel_ and posts to this dialog, so it has to end before the members go.
// Destroying a std::thread that is still joinable would also end the program.
GoalSeekDialog::~GoalSeekDialog() {
    cancel_ = true;
    JoinWorker();
}

void GoalSeekDialog::SetSide(SeekSide side) { side_->button(static_cast<int>(side))->setChecked(true); }

SeekSide GoalSeekDialog::Side() const { return static_cast<SeekSide>(side_->checkedId()); }

// Reads the boxes as they stand, with spaces around typed texts removed. Choices are taken by key,
// not by label.
SeekQuestion GoalSeekDialog::Question() const {
    SeekQuestion question;
    question.input = input_->currentData().toString().toStdString();
    question.result = result_->currentData().toString().toStdString();
    question.target = target_->text().trimmed().toStdString();
    if (button_ != nullptr) {
        question.button = button_->currentData().toString().toStdString();
    }
    question.side = Side();
    question.againstResult = toResult_->isChecked();
    question.otherResult = other_->currentData().toString().toStdString();
    question.from = from_->text().trimmed().toStdString();
    question.to = to_->text().trimmed().toStdString();
    question.step = step_->text().trimmed().toStdString();
    return question;
}

void GoalSeekDialog::Solve() {
    if (Solving()) {
        return;
    }
    // A finished thread stays joinable until joined, and assigning to worker_ in that state would
    // end the program.
    JoinWorker();
    // Typed text that no item was picked for stands for the first input it
    // filters to, as in the Win32 dialog.
    if (input_->currentText() != input_->itemText(input_->currentIndex())) {
        const std::vector<std::size_t> matches =
            FilterLabels(ChoiceLabels(choices_.inputs), input_->currentText().toStdString());
        if (!matches.empty()) {
            // The filter's indices fit the box because both come from choices_.inputs in the same
            // order.
            input_->setCurrentIndex(static_cast<int>(matches.front()));
        }
        // Shows the label of the input that is really used; a text without matches goes back to
        // the current item.
        input_->setEditText(input_->itemText(input_->currentIndex()));
    }
    const SeekQuestion asked = Question();
    if (const std::optional<SeekProblem> problem = QuestionProblem(window_.Form(), asked)) {
        // A question with a problem is remembered too.
        model_.Remember(asked);
        // Otherwise a later solve, started for itself, would apply its answer unasked.
        applyWhenSolved_ = false;
        status_->setText(Q(problem->text));
        // The order follows the values of problem->box: 0 is from, 1 to, 2 step, 3 the other
        // result. A change there needs the same change here.
        QWidget* boxes[] = {from_, to_, step_, other_};
        QWidget* box = boxes[static_cast<int>(problem->box)];
        box->setFocus(Qt::OtherFocusReason);
        // The other result is a combo box, where the cast gives null and there is no text to
        // select.
        if (auto* edit = qobject_cast<QLineEdit*>(box)) {
            edit->selectAll();
        }
        return;
    }
    // Kept apart from the boxes, which can be edited after the solve while the outcome still
    // belongs to this question.
    solvedQuestion_ = asked;
    SeekRequest request = SeekRequestFor(solvedQuestion_);
    // An earlier cancel leaves the flag set, which would stop the new search; it is cleared before
    // the thread starts.
    cancel_ = false;
    request.cancel = &cancel_;
    // Brings the texts typed in the window into the form, so that the snapshot holds them.
    window_.Calculator().TakeFieldTexts();
    FieldSnapshot texts = TakeFieldSnapshot(window_.Form());
    model_.Solving(solvedQuestion_, texts);
    // Taken before the boxes are disabled, because a disabled widget loses the focus.
    focusBeforeSolve_ = focusWidget();
    outcome_.reset();
    finished_ = false;
    status_->setText(tr("Solving..."));
    for (QLabel* label : {shortInput_, shortResult_, reachInput_, reachResult_}) {
        label->clear();
    }
    UpdateButtons();
    // Texts, request and settings are copied into the thread, and the program is held by
    // reference. The thread touches no widget; it speaks to the dialog only through the queued
    // call at its end.
    worker_ = std::thread([this, request, texts = std::move(texts), settings = window_.Form().Settings(),
                           &program = window_.GetProgram()] {
        SeekOutcome outcome;
        QString error;
        // An exception leaving a thread's function would end the program, so it travels to Finish
        // as a text.
        try {
            // A form of its own: the window's stays with the window's thread.
            std::unique_ptr<TForm> form = FormWithSnapshot(program, texts, settings);
            outcome = GoalSeek(*form, request);
        } catch (const std::exception& failure) {
            error = Q(failure.what());
        }
        // Queued, so Finish runs in the dialog's thread. Qt drops the call if the dialog is
        // destroyed first.
        QMetaObject::invokeMethod(this, [this, outcome, error] { Finish(outcome, error); }, Qt::QueuedConnection);
    });
}

// Only raises the flag; the buttons change when the search has returned and Finish runs.
void GoalSeekDialog::CancelSolve() { cancel_ = true; }

void GoalSeekDialog::Finish(const SeekOutcome& outcome, const QString& error) {
    // Posting this call was the worker's last step, so the wait is short.
    JoinWorker();
    finished_ = true;
    if (error.isEmpty()) {
        model_.Solved(outcome);
        outcome_ = outcome;
        ShowOutcome();
    } else {
        // outcome_ stays empty since Solve reset it, which keeps Apply disabled.
        status_->setText(error);
    }
    UpdateButtons();
    // The keys go on where they were: the boxes were disabled while solving.
    if (focusBeforeSolve_ != nullptr && focusBeforeSolve_->isEnabled()) {
        focusBeforeSolve_->setFocus(Qt::OtherFocusReason);
    } else {
        solveButton_->setFocus(Qt::OtherFocusReason);
    }
    emit Solved();
    // The flag is cleared first, also after an error. Apply may find the texts changed once more
    // and set it again for another solve.
    if (std::exchange(applyWhenSolved_, false) && error.isEmpty()) {
        Apply();
    }
}

// Needs outcome_ to be set. A side without a point gets empty labels.
void GoalSeekDialog::ShowOutcome() {
    const SeekOutcome& outcome = *outcome_;
    const auto show = [&](const std::optional<SeekPoint>& point, QLabel* input, QLabel* result) {
        input->setText(point ? Q(point->inputText) : QString());
        result->setText(point ? Q(ShownResult(solvedQuestion_, *point)) : QString());
        // The chosen point is recognised by its input text, and its row is set in bold. The other
        // row is set back to normal, so the bold moves when the side changes.
        const bool chosen = point && outcome.chosen && point->inputText == outcome.chosen->inputText;
        for (QLabel* label : {input, result}) {
            QFont font = label->font();
            font.setBold(chosen);
            label->setFont(font);
        }
    };
    show(outcome.atMostSide, shortInput_, shortResult_);
    show(outcome.atLeastSide, reachInput_, reachResult_);
    status_->setText(Q(OutcomeText(solvedQuestion_, outcome)));
}

void GoalSeekDialog::UpdateButtons() {
    const bool solving = Solving();
    solveButton_->setEnabled(!solving);
    cancelButton_->setEnabled(solving);
    // Apply also answers a question edited since the solve: it solves that first.
    applyButton_->setEnabled(!solving && outcome_ && outcome_->chosen);
    // button_ may be null. The target and the other result are left out, as they also depend on
    // the target kind; UpdateTargetKind sets them.
    for (QWidget* widget :
         std::initializer_list<QWidget*>{result_, input_, button_, toValue_, toResult_, from_, to_, step_}) {
        if (widget != nullptr) {
            widget->setEnabled(!solving);
        }
    }
    UpdateTargetKind();
}

// Presses the button with the chosen input on a copy of the window's texts, then
// writes every field that changed into the window in one undoable step. An
// answer to an earlier question, or to other texts, is solved again first.
void GoalSeekDialog::Apply() {
    if (Solving() || !outcome_ || !outcome_->chosen) {
        return;
    }
    // The form must hold what is typed in the window now, since the model compares it with the
    // texts that were solved.
    window_.Calculator().TakeFieldTexts();
    const std::optional<FieldSnapshot> texts = model_.TextsToApply(window_.GetProgram(), Question(), window_.Form());
    if (!texts) {
        // Finish sees this flag and calls Apply again with the new outcome.
        applyWhenSolved_ = true;
        Solve();
        return;
    }
    window_.ApplyFieldTexts(*texts, tr("Goal seek"));
    status_->setText(status_->text() + "\n" + tr("Applied."));
}

void GoalSeekDialog::JoinWorker() {
    // join() throws on a thread that was never started or is already joined.
    if (worker_.joinable()) {
        worker_.join();
    }
}

// Reached by Close and by Escape. The question is remembered, then the search is told to stop and
// waited for before the dialog closes.
void GoalSeekDialog::reject() {
    model_.Remember(Question());
    cancel_ = true;
    JoinWorker();
    QDialog::reject();
}

// Beside the window rather than over its result fields, as every view places it.
void OpenGoalSeekDialog(CalculatorMainWindow& window) {
    GoalSeekDialog dialog(window);
    // Gives the dialog its laid-out size before it is shown, which the placement below needs.
    dialog.adjustSize();
    if (const QScreen* screen = window.screen()) {
        const QRect frame = window.frameGeometry();
        const QRect room = screen->availableGeometry();
        const QSize size = dialog.frameGeometry().size();
        // Without a place beside the window the dialog is not moved, and its position is left to
        // Qt.
        if (const std::optional<ScreenPoint> place =
                BesideOwner({frame.x(), frame.y(), frame.width(), frame.height()}, size.width(), size.height(),
                            {room.x(), room.y(), room.width(), room.height()})) {
            dialog.move(place->x, place->y);
        }
    }
    // Returns only when the dialog is closed, so it can live on the stack.
    dialog.exec();
}

}  // namespace calc
