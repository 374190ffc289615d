// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/window/chart_window.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QScreen>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>

#include "frame/chart_model/chart_file.h"
#include "frame/chart_model/chart_svg.h"
#include "frame/files/atomic_file.h"
#include "frame/window/chart_canvas.h"
#include "frame/window/export_path.h"
#include "frame/window/main_window.h"
#include "frame/window/picture_painter.h"
#include "frame/window/qtwindow.h"
#include "frame/window/window_placement.h"

namespace calc {
namespace {

std::string WritePng(const ChartPicture& picture, const QFont& font, double pixelRatio, const std::string& path) {
    const std::string bytes = ChartPng(picture, font, pixelRatio);
    if (bytes.empty()) {
        return "cannot write the chart to '" + path + "'";
    }
    try {
        WriteFileAtomically(path, bytes);
    } catch (const FileWriteError& error) {
        return error.what();
    }
    return {};
}

}  // namespace

std::string RenderChartFile(const ChartDefinition& definition, const TForm& form, const std::string& path) {
    if (ChartFileTypeOf(path) != ChartFileType::Png) {
        return WriteChartFile(definition, form, path);
    }
    const ChartModel model = BuildChartModel(definition, form, {});
    const QFont font = QApplication::font();
    const ChartPicture picture =
        DrawChartPicture(model, false, kChartFileWidth, kChartFileHeight, QtPictureStyle(font, false));
    return WritePng(picture, font, qApp->devicePixelRatio(), path);
}

void DefinedChartProvider::Show(CalculatorMainWindow& window) const {
    auto* chart = window.findChild<ChartWindow*>();
    if (chart == nullptr) {
        chart = new ChartWindow(window, definition_);
    }
    chart->show();
    chart->raise();
    chart->activateWindow();
}

std::string DefinedChartProvider::Render(const TForm& form, const std::string& path) const {
    return RenderChartFile(definition_, form, path);
}

ChartWindow::ChartWindow(CalculatorMainWindow& owner, const ChartDefinition& definition)
    : QWidget(&owner, Qt::Window), owner_(owner), definition_(definition) {
    setWindowTitle(Q(definition_.windowTitle));
    setAttribute(Qt::WA_DeleteOnClose, false);
    canvas_ = new ChartCanvas(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    BuildToolBar();
    layout->addWidget(findChild<QToolBar*>());
    layout->addWidget(canvas_, 1);
    setFocusProxy(canvas_);

    connect(canvas_, &ChartCanvas::RangeRequested, this, [this](ChartRange range) {
        request_.x = range;
        Rebuild();
    });
    // A new calculation draws the new battle at its default range.
    connect(&owner_, &CalculatorMainWindow::Calculated, this, [this] {
        request_.x.reset();
        Rebuild();
    });
    // New texts (Open, Paste row, Reset, typing, Undo) draw the unit they describe,
    // once the user pauses, so the chart never shows the previous one.
    auto* pause = new QTimer(this);
    pause->setSingleShot(true);
    pause->setInterval(60);
    connect(pause, &QTimer::timeout, this, &ChartWindow::Rebuild);
    connect(&owner_, &CalculatorMainWindow::FieldsChanged, this, [this, pause] {
        request_.x.reset();
        pause->start();
    });
    // Read against the window's results: beside it, not over it.
    PlaceBeside(*this, owner_, QSize(820, 560));
    Rebuild();
}

void ChartWindow::BuildToolBar() {
    auto* bar = new QToolBar(this);
    bar->addAction(tr("Export PNG..."), this, [this] { ExportWithDialog(tr("PNG image (*.png)")); })
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    bar->addAction(tr("Export SVG..."), this, [this] { ExportWithDialog(tr("SVG image (*.svg)")); })
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E));
    bar->addAction(tr("Export CSV..."), this, [this] { ExportWithDialog(tr("CSV data (*.csv)")); })
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_D));
    bar->addSeparator();
    if (definition_.offersLogarithmicX) {
        QAction* log = bar->addAction(tr("Logarithmic time"));
        log->setObjectName(QStringLiteral("LogarithmicAction"));
        log->setCheckable(true);
        log->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
        connect(log, &QAction::toggled, this, [this](bool on) {
            request_.logarithmic = on;
            Rebuild();
        });
    }
    if (!definition_.alternateView.empty()) {
        QAction* alternate = bar->addAction(Q(definition_.alternateView));
        alternate->setObjectName(QStringLiteral("AlternateViewAction"));
        alternate->setCheckable(true);
        alternate->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
        connect(alternate, &QAction::toggled, this, [this](bool on) {
            request_.alternate = on;
            Rebuild();
        });
    }
    QAction* reset = bar->addAction(tr("Reset zoom"), this, [this] {
        request_.x.reset();
        Rebuild();
    });
    reset->setShortcut(QKeySequence(Qt::Key_Home));
    for (QAction* action : bar->actions()) {
        if (!action->shortcut().isEmpty()) {
            action->setToolTip(tr("%1 (%2)").arg(action->text(), action->shortcut().toString(QKeySequence::NativeText)));
        }
        // Tool buttons take no focus by default: the keyboard could not reach them.
        // A separator is no button: a Tab stop on it would be invisible.
        if (QWidget* button = bar->widgetForAction(action); button != nullptr && !action->isSeparator()) {
            button->setFocusPolicy(Qt::TabFocus);
        }
    }
    reset->setToolTip(tr("Back to the default range (Home). Drag to zoom, arrow keys or wheel to move and zoom."));
    auto* close = new QAction(tr("Close"), this);
    close->setShortcuts({QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)});
    connect(close, &QAction::triggered, this, &QWidget::close);
    addAction(close);
}

void ChartWindow::Redraw(const ChartRequest& request) {
    request_ = request;
    Rebuild();
}

void ChartWindow::Rebuild() {
    model_ = BuildChartModel(definition_, owner_.Form(), request_);
    canvas_->SetModel(model_, request_.logarithmic);
}

std::string ChartWindow::Export(const std::string& path) const {
    const ChartPicture& shown = canvas_->Picture();
    if (ChartFileTypeOf(path) == ChartFileType::Png) {
        return WritePng(shown, canvas_->font(), devicePixelRatioF(), path);
    }
    return WriteChartModelFile(model_, request_.logarithmic, path, shown.width, shown.height);
}

// Proposes the input set's name, or the program's, in the folder of the last
// export, else beside the input set file.
void ChartWindow::ExportWithDialog(const QString& filter) {
    const QString suffix = filter.section("*", 1).chopped(1);  // ".png" of "PNG image (*.png)"
    const QFileInfo document(owner_.FilePath());
    const QString stem = owner_.FilePath().isEmpty() ? Q(owner_.GetProgram().executable) : document.completeBaseName();
    QString folder = exportFolder_;
    if (folder.isEmpty() && !owner_.FilePath().isEmpty()) {
        folder = document.absolutePath();
    }
    const QString suggested = (folder.isEmpty() ? QString() : folder + '/') + stem + "-chart" + suffix;
    const QString path = AskExportPath(owner_.Prompts(), this, tr("Export chart"), filter, suggested);
    if (path.isEmpty()) {
        return;
    }
    const std::string error = Export(QFile::encodeName(path).toStdString());
    if (!error.empty()) {
        owner_.ShowError(Q(error));
        return;
    }
    exportFolder_ = QFileInfo(path).absolutePath();
}

}  // namespace calc
