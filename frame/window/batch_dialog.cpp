// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/window/batch_dialog.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include "frame/batch/base_texts.h"
#include "frame/session/batch_model.h"
#include "frame/batch/batch_worker.h"
#include "frame/window/main_window.h"
#include <algorithm>

namespace calc {
namespace {

// Collects the settings of a batch run, runs it on a worker and shows how it went. Run turns the
// controls into a BatchRequest, checks it, and starts the worker together with a progress dialog
// and a timer. Each tick of the timer reads the worker's counters, until the worker has finished
// and Finish shows the summary and discards it. Cancel only passes the wish on to the worker, so a
// cancelled run ends through Finish as well.
constexpr int kPollMilliseconds = 100;
// The base box's entries, in the session's order.
enum BaseChoice { kWindowTexts, kInitialTexts, kInputSetFile };
// kDefaultBatchBase is cast straight to an index of the box, and the index is compared with these
// constants. If the two numberings drifted apart, the dialog would open on one base and run from
// another.
static_assert(kWindowTexts == static_cast<int>(BatchBase::WindowTexts) &&
              kInputSetFile == static_cast<int>(BatchBase::InputSetFile));

std::string S(const QString& text) { return text.toUtf8().toStdString(); }

// A line edit with a Browse... button beside it.
QWidget* WithBrowse(QLineEdit* edit, QWidget* parent, const std::function<QString()>& choose) {
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    // The layout makes the row the parent of the edit. UpdateControls relies on this: it disables
    // parentWidget() and so reaches the field and its button together.
    layout->addWidget(edit, 1);
    auto* browse = new QPushButton(BatchDialog::tr("Browse..."), row);
    layout->addWidget(browse);
    QObject::connect(browse, &QPushButton::clicked, edit, [edit, choose] {
        const QString path = choose();
        // An empty path means that the choice was cancelled; the field keeps its text.
        if (!path.isEmpty()) {
            edit->setText(path);
        }
    });
    return row;
}

// The name is kept apart from the shown text, so that CheckedNames returns the form's own names
// and not translated captions. The list owns the item. Setting a check state is what gives it a
// check box.
QListWidgetItem* CheckableItem(QListWidget* list, const QString& text, const QString& name, bool checked) {
    auto* item = new QListWidgetItem(text, list);
    item->setData(Qt::UserRole, name);
    item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    return item;
}

// The names come in list order, not in the order they were ticked. For the buttons this is the
// order in which the form holds its controls.
std::vector<std::string> CheckedNames(const QListWidget& list) {
    std::vector<std::string> names;
    for (int i = 0; i < list.count(); ++i) {
        if (list.item(i)->checkState() == Qt::Checked) {
            names.push_back(S(list.item(i)->data(Qt::UserRole).toString()));
        }
    }
    return names;
}

}  // namespace

BatchDialog::BatchDialog(CalculatorMainWindow& window) : QDialog(&window), window_(window) {
    setWindowTitle(tr("Batch Run"));
    const TForm& form = window.Form();
    auto* layout = new QFormLayout(this);

    fromFile_ = new QRadioButton(tr("From a CSV &file"), this);
    fromSweeps_ = new QRadioButton(tr("From &sweeps"), this);
    auto* source = new QButtonGroup(this);
    source->addButton(fromFile_);
    source->addButton(fromSweeps_);
    fromFile_->setChecked(true);
    input_ = new QLineEdit(this);
    input_->setPlaceholderText(tr("one row per unit; the header names the fields"));
    layout->addRow(fromFile_, WithBrowse(input_, this, [this] {
                       return QFileDialog::getOpenFileName(this, tr("Rows to Run"), input_->text(),
                                                           tr("CSV files (*.csv *.txt);;All files (*)"));
                   }));
    sweeps_ = new QPlainTextEdit(this);
    sweeps_->setPlaceholderText(tr("one per line, NAME=FROM:TO:STEP, e.g. %1=100:1000:50")
                                    .arg(Q(form.Fields().empty() ? "Edit1" : form.Fields().front().key)));
    sweeps_->setFixedHeight(sweeps_->fontMetrics().lineSpacing() * 4);
    // Tab moves on to the next control instead of being typed into the text.
    sweeps_->setTabChangesFocus(true);
    layout->addRow(fromSweeps_, sweeps_);

    output_ = new QLineEdit(this);
    layout->addRow(tr("&Output file:"), WithBrowse(output_, this, [this] {
                       // The file dialog has asked before replacing the file it returns.
                       confirmedOutput_ = window_.Prompts().savePath(this, tr("Output"), output_->text(),
                                                                     tr("CSV files (*.csv);;All files (*)"));
                       // Remembered so that Run does not ask a second time about the same path. A
                       // path typed by hand afterwards differs from it and is asked about.
                       return confirmedOutput_;
                   }));

    base_ = new QComboBox(this);
    base_->addItems({tr("The window's current texts"), tr("The initial texts"), tr("An input set file")});
    base_->setCurrentIndex(static_cast<int>(kDefaultBatchBase));
    baseFile_ = new QLineEdit(this);
    auto* baseRow = new QWidget(this);
    auto* baseLayout = new QHBoxLayout(baseRow);
    baseLayout->setContentsMargins(0, 0, 0, 0);
    baseLayout->addWidget(base_);
    baseLayout->addWidget(WithBrowse(baseFile_, baseRow, [this] {
                              return QFileDialog::getOpenFileName(this, tr("Input Set"), baseFile_->text());
                          }),
                          1);
    layout->addRow(tr("Each row s&tarts from:"), baseRow);

    presses_ = new QListWidget(this);
    for (const auto& control : form.Controls()) {
        // Only buttons with a handler are offered, since pressing another would run nothing.
        // Button1 starts ticked.
        if (control->Layout().kind == ControlKind::Button && form.HasHandler(control->Name())) {
            CheckableItem(presses_, tr("%1 (%2)").arg(Q(control->Layout().text), Q(control->Name())), Q(control->Name()),
                          control->Name() == "Button1");
        }
    }
    // One row more than the list holds, so that every button shows without scrolling: three
    // buttons get the height of four rows.
    presses_->setFixedHeight(presses_->sizeHintForRow(0) * (presses_->count() + 1));
    layout->addRow(tr("&Presses, in order:"), presses_);

    // Fields a button writes first: they are what a run is usually for.
    prints_ = new QListWidget(this);
    // Two passes over the same fields. In the first, written is true, and a field with a non-empty
    // writtenBy gives false != true and is listed; the second pass takes the fields that no button
    // writes. Each field is therefore listed once.
    for (const bool written : {true, false}) {
        for (const FieldEntry& field : form.Fields()) {
            if (field.writtenBy.empty() != written) {
                CheckableItem(prints_, tr("%1 - %2").arg(Q(field.key), Q(form.AccessibleName(form.Field(field.key)))),
                              Q(field.key), false);
            }
        }
    }
    prints_->setMinimumHeight(prints_->sizeHintForRow(0) * 6);
    layout->addRow(tr("Printed f&ields:"), prints_);
    layout->addRow(QString(), new QLabel(tr("None ticked: every field the presses write."), this));

    delimiter_ = new QComboBox(this);
    // The data 0 stands for no fixed delimiter; the other entries hold the character itself, which
    // Request casts back to a char.
    delimiter_->addItem(tr("As in the input's header"), 0);
    delimiter_->addItem(tr("Comma ( , )"), ',');
    delimiter_->addItem(tr("Semicolon ( ; )"), ';');
    delimiter_->addItem(tr("Tab"), '\t');
    layout->addRow(tr("&Delimiter:"), delimiter_);
    separator_ = new QComboBox(this);
    separator_->addItem(tr("Point ( . )"), ".");
    separator_->addItem(tr("Comma ( , )"), ",");
    // The indexes follow the two addItem calls above: 1 is the comma, and any other setting
    // selects the point.
    separator_->setCurrentIndex(form.Settings().decimalSeparator == "," ? 1 : 0);
    layout->addRow(tr("Decimal sep&arator:"), separator_);

    summary_ = new QLabel(this);
    summary_->setWordWrap(true);
    // The summary contains file names and error texts, which a label could otherwise take for rich
    // text.
    summary_->setTextFormat(Qt::PlainText);
    summary_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addRow(summary_);

    auto* buttons = new QDialogButtonBox(this);
    // The box's accepted signal is not connected, so pressing Run leaves the dialog open to show
    // the summary.
    run_ = buttons->addButton(tr("&Run"), QDialogButtonBox::AcceptRole);
    openFolder_ = buttons->addButton(tr("Open Output Fo&lder"), QDialogButtonBox::ActionRole);
    openFolder_->setEnabled(false);
    buttons->addButton(QDialogButtonBox::Close);
    layout->addRow(buttons);
    connect(run_, &QPushButton::clicked, this, &BatchDialog::Run);
    connect(openFolder_, &QPushButton::clicked, this, [this] {
        // Uses the path of the run, not the text of the output field, which may have been edited
        // since.
        QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(outputPath_).absolutePath()));
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Switching the source toggles both buttons, so UpdateControls runs twice; it only derives
    // states from the controls, and the second call changes nothing.
    for (QRadioButton* choice : {fromFile_, fromSweeps_}) {
        connect(choice, &QRadioButton::toggled, this, &BatchDialog::UpdateControls);
    }
    connect(base_, &QComboBox::currentIndexChanged, this, &BatchDialog::UpdateControls);

    poll_ = new QTimer(this);
    poll_->setInterval(kPollMilliseconds);
    connect(poll_, &QTimer::timeout, this, &BatchDialog::Poll);
    // The first choices were made before the signals were connected, so the enabled states are
    // brought in line here.
    UpdateControls();
}

BatchDialog::~BatchDialog() = default;  // the worker cancels and joins

void BatchDialog::UpdateControls() {
    input_->parentWidget()->setEnabled(fromFile_->isChecked());
    sweeps_->setEnabled(fromSweeps_->isChecked());
    // Only the wording changes, as sweeps have no header to take a delimiter from; the entry's
    // data stays 0.
    delimiter_->setItemText(0, fromFile_->isChecked() ? tr("As in the input's header") : tr("Comma, or semicolon after a comma decimal"));
    baseFile_->parentWidget()->setEnabled(base_->currentIndex() == kInputSetFile);
    run_->setEnabled(!Running());
}

// Only the chosen source is filled in. Text left in the other one is not sent, so it can neither
// affect the run nor satisfy the checks in Run.
BatchRequest BatchDialog::Request() const {
    BatchRequest request;
    if (fromFile_->isChecked()) {
        request.input = S(input_->text().trimmed());
    } else {
        request.sweeps = SweepLines(S(sweeps_->toPlainText()));
    }
    request.output = S(output_->text().trimmed());
    request.decimalSeparator = S(separator_->currentData().toString());
    request.delimiter = static_cast<char>(delimiter_->currentData().toInt());
    if (base_->currentIndex() == kInputSetFile) {
        request.load = S(baseFile_->text());
    }
    request.presses = CheckedNames(*presses_);
    request.prints = CheckedNames(*prints_);
    // For the initial texts neither this branch nor the input set one applies, and nothing is
    // added to the request.
    if (base_->currentIndex() == kWindowTexts) {
        StartFromWindowTexts(window_.Form(), request);
    }
    return request;
}

void BatchDialog::Run() {
    if (Running()) {
        return;
    }
    // The controls are read once; the checks and the worker see the same request.
    const BatchRequest request = Request();
    // The checks stop at the first problem, which is shown in the summary before a file is touched
    // or a worker started.
    QString problem;
    if (request.output.empty()) {
        problem = tr("Choose an output file.");
    } else if (fromFile_->isChecked() && request.input.empty()) {
        problem = tr("Choose a CSV file to run, or sweeps.");
    } else if (fromSweeps_->isChecked() && request.sweeps.empty()) {
        problem = tr("Write at least one sweep, NAME=FROM:TO:STEP.");
    } else if (request.presses.empty()) {
        problem = tr("Tick at least one button to press.");
    }
    if (!problem.isEmpty()) {
        summary_->setText(problem);
        return;
    }
    outputPath_ = Q(request.output);
    // Asks only about an existing file that the file dialog has not already asked about. After
    // browsing to a.csv and then typing b.csv, the question comes if b.csv exists.
    if (outputPath_ != confirmedOutput_ && QFileInfo::exists(outputPath_) &&
        !window_.Prompts().replaceFile(this, outputPath_)) {
        summary_->setText(tr("Not run: %1 is kept as it was.").arg(outputPath_));
        return;
    }
    confirmedOutput_.clear();  // the file dialog's answer was for this run; the next one asks again
    openFolder_->setEnabled(false);
    summary_->setText(tr("Running..."));
    worker_ = std::make_unique<BatchWorker>(window_.GetProgram(), request);
    // A range of 0 to 0 shows a busy bar, which stays until Poll knows the number of rows.
    progress_ = new QProgressDialog(tr("Running the rows..."), tr("Cancel"), 0, 0, this);
    progress_->setWindowTitle(tr("Batch Run"));
    progress_->setWindowModality(Qt::WindowModal);
    // A run that ends within 300 ms need not flash a progress dialog.
    progress_->setMinimumDuration(300);
    // Reaching the maximum would otherwise close or reset the dialog while the worker may still be
    // at work; closing it is left to Finish.
    progress_->setAutoClose(false);
    progress_->setAutoReset(false);
    connect(progress_, &QProgressDialog::canceled, this, &BatchDialog::Cancel);
    poll_->start();
    UpdateControls();
}

void BatchDialog::Cancel() {
    // The progress dialog's signal can come when there is no worker. Otherwise this only asks for
    // the stop, and Poll notices when it has happened.
    if (worker_) {
        worker_->Cancel();
    }
}

// Runs on the timer, in the thread of the dialog, so the worker never has to touch a widget.
void BatchDialog::Poll() {
    if (!worker_) {
        return;
    }
    // Finish clears both worker_ and progress_, which the lines below use, so the tick must end
    // here.
    if (worker_->Finished()) {
        Finish();
        return;
    }
    const std::uint64_t total = worker_->RowsTotal();
    const std::uint64_t done = worker_->RowsDone();
    // Row counts are 64-bit but a progress bar takes an int, so it runs on a fixed scale of 1000.
    // While the total is still 0 the bar stays busy.
    progress_->setMaximum(total > 0 ? 1000 : 0);
    if (total > 0) {
        progress_->setValue(worker_->Thousandths());
    }
    progress_->setLabelText(total > 0 ? tr("%L1 of %L2 rows").arg(done).arg(total) : tr("%L1 rows").arg(done));
}

// Reads the worker, so Finish must call it before the reset. The cases go from the most to the
// least decisive: an error, a wrong separator, a cancelled run, and last a run that wrote its
// file.
QString BatchDialog::SummaryText() const {
    if (!worker_->Error().empty()) {
        return tr("The run could not be done: %1").arg(Q(worker_->Error()));
    }
    const BatchSummary& summary = worker_->Summary();
    // A run whose every row failed on the decimal separator writes nothing and
    // reports the separator its rows use; SeparatorFixText is then the whole summary.
    if (!summary.decimalSeparatorFix.empty()) {
        return SeparatorFixText(summary.decimalSeparatorFix);
    }
    const QString rows = summary.rows == 1 ? tr("1 row") : tr("%L1 rows").arg(summary.rows);
    if (summary.cancelled) {
        return tr("Cancelled after %1. No output file was written.").arg(rows);
    }
    // The path is filled in together with the row count or after the other values, so a %1 inside
    // a file name is not taken for a placeholder.
    QString text = summary.failed == 0 ? tr("%1, all calculated. Written to %2.").arg(rows, outputPath_)
                                       : tr("%1, %L2 failed. Written to %3.").arg(rows).arg(summary.failed).arg(outputPath_);
    for (const BatchFailure& failure : summary.firstFailures) {
        text += '\n' + tr("Row %L1: %2").arg(failure.row).arg(Q(failure.error));
    }
    // The worker's summary lists only the first failures: with 12 failed rows and 5 listed, the
    // dots stand for the other 7.
    if (summary.failed > summary.firstFailures.size()) {
        text += '\n' + tr("...");
    }
    return text;
}

// One sentence that names the fix: the Decimal separator choice that reads the rows.
QString BatchDialog::SeparatorFixText(const std::string& separator) const {
    // The box holds the separators as data: "," is found at index 1 and named by its caption
    // there. A separator the box lacks gives -1 and is named by itself.
    const int choice = separator_->findData(Q(separator));
    return tr("Nothing was written: every row's numbers are written with '%1' as decimal separator, so choose %2 "
              "under Decimal separator and run again.")
        .arg(Q(separator), choice >= 0 ? separator_->itemText(choice) : Q(separator));
}

// The order matters: the timer stops before progress_ is cleared, and the summary and the folder
// button are set while the worker still exists. RunFinished comes last, when the dialog already
// shows the result.
void BatchDialog::Finish() {
    poll_->stop();
    progress_->close();
    progress_->deleteLater();
    progress_ = nullptr;
    summary_->setText(SummaryText());
    // These are the cases in which SummaryText reports a written file; after the others there is
    // no new output to open.
    openFolder_->setEnabled(worker_->Error().empty() && !worker_->Summary().cancelled &&
                            worker_->Summary().decimalSeparatorFix.empty());
    worker_.reset();
    UpdateControls();
    emit RunFinished();
}

// The dialog is shown without waiting for it, so this returns at once. It deletes itself on
// closing, and otherwise goes with the window that is its parent.
void OpenBatchDialog(CalculatorMainWindow& window) {
    auto* dialog = new BatchDialog(window);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
}

}  // namespace calc
