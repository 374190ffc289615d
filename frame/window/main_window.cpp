#include "main_window.h"

#include <QMenuBar>

#include "batch_dialog.h"
#include "chart_provider.h"
#include "goal_seek_dialog.h"

namespace calc {

CalculatorMainWindow::CalculatorMainWindow(const Program& program, TForm& form, ErrorDisplay errorDisplay)
    : program_(program), form_(form), calculator_(new CalculatorWindow(form, std::move(errorDisplay))) {
    setWindowTitle(calculator_->windowTitle());
    setCentralWidget(calculator_);
    connect(calculator_, &CalculatorWindow::Calculated, this, &CalculatorMainWindow::Calculated);
    BuildMenus();
}

void CalculatorMainWindow::BuildMenus() {
    QMenu* file = menuBar()->addMenu(tr("&File"));
    file->addAction(tr("&Batch run..."), this, [this] { OpenBatchDialog(*this); });
    QMenu* calculate = menuBar()->addMenu(tr("&Calculate"));
    calculate->addAction(tr("&Goal seek..."), QKeySequence(Qt::CTRL | Qt::Key_K), this,
                         [this] { OpenGoalSeekDialog(*this); });
    if (program_.chart) {
        QMenu* view = menuBar()->addMenu(tr("&View"));
        view->addAction(tr("&Chart"), QKeySequence(Qt::CTRL | Qt::Key_G), this, [this] { program_.chart->Show(*this); });
    }
}

void CalculatorMainWindow::ApplyFieldTexts(const std::vector<std::pair<std::string, std::string>>& texts,
                                           const QString&) {
    for (const auto& [name, text] : texts) {
        form_.Field(name).SetText(text);
    }
    calculator_->Render();  // pushes the form's texts into the fields
}

}  // namespace calc
