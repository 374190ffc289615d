// SPDX-License-Identifier: GPL-3.0-or-later
// File > Batch run...: many rows through the calculator from a CSV file or from
// sweeps, into a CSV file. The run goes on a worker thread with its own form; a
// progress dialog can cancel it, and the end shows a summary in the dialog.
#pragma once

#include <QDialog>

#include <memory>
#include <string>

#include "frame/batch/batch_run.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QProgressDialog;
class QPushButton;
class QRadioButton;
class QTimer;

namespace calc {

class BatchWorker;
class CalculatorMainWindow;

class BatchDialog : public QDialog {
    Q_OBJECT

public:
    explicit BatchDialog(CalculatorMainWindow& window);
    ~BatchDialog() override;

    // The controls, for tests and for a caller that fills them in.
    QLineEdit& InputEdit() const { return *input_; }
    QLineEdit& OutputEdit() const { return *output_; }
    QPlainTextEdit& SweepsEdit() const { return *sweeps_; }
    QRadioButton& SweepsChoice() const { return *fromSweeps_; }
    QComboBox& BaseBox() const { return *base_; }
    QComboBox& SeparatorBox() const { return *separator_; }
    QListWidget& PrintList() const { return *prints_; }
    QLabel& SummaryLabel() const { return *summary_; }

    void Run();
    void Cancel();
    bool Running() const { return worker_ != nullptr; }

signals:
    void RunFinished();

private:
    BatchRequest Request() const;
    void Poll();
    void Finish();
    void UpdateControls();
    QString SummaryText() const;
    QString SeparatorFixText(const std::string& separator) const;

    CalculatorMainWindow& window_;
    QRadioButton* fromFile_ = nullptr;
    QRadioButton* fromSweeps_ = nullptr;
    QLineEdit* input_ = nullptr;
    QPlainTextEdit* sweeps_ = nullptr;
    QLineEdit* output_ = nullptr;
    QComboBox* base_ = nullptr;
    QLineEdit* baseFile_ = nullptr;
    QListWidget* presses_ = nullptr;
    QListWidget* prints_ = nullptr;
    QComboBox* delimiter_ = nullptr;
    QComboBox* separator_ = nullptr;
    QLabel* summary_ = nullptr;
    QPushButton* run_ = nullptr;
    QPushButton* openFolder_ = nullptr;
    QProgressDialog* progress_ = nullptr;
    QTimer* poll_ = nullptr;
    std::unique_ptr<BatchWorker> worker_;
    QString outputPath_;
    QString confirmedOutput_;  // chosen in the file dialog, which asked before replacing it
};

void OpenBatchDialog(CalculatorMainWindow& window);

}  // namespace calc
