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

#include "frame/chart_model/chart_file.h"
#include "frame/chart_model/chart_svg.h"
#include "frame/window/chart_canvas.h"
#include "frame/window/export_path.h"
#include "frame/window/main_window.h"
#include "frame/window/picture_painter.h"
#include "frame/window/qtwindow.h"
#include "frame/window/shortcut_keys.h"
#include "frame/window/window_placement.h"

namespace calc {

// Charts reach the user two ways here: rendered straight to a file, or shown in a window tied to
// the calculator. In the window, one state object holds the view; the canvas paints it, tool bar
// actions built from the definition's action list change it, and the calculator's signals make it
// recalculate. Changes go to the state first and then ask the canvas to repaint. PNG files are
// encoded here with Qt, while the other formats are left to the chart model's writers.
std::string RenderChartFile(const ChartDefinition& definition, const TForm& form, const std::string& path) {
    if (ChartFileTypeOf(path) != ChartFileType::Png) {
        return WriteChartFile(definition, form, path);
    }
    const ChartModel model = BuildChartModel(definition, form, {});
    const QFont font = QApplication::font();
    // The light style and the fixed file size are used whatever palette the desktop has, so a
    // rendered file does not depend on the theme.
    const ChartPicture picture =
        DrawChartPicture(model, false, kChartFileWidth, kChartFileHeight, QtPictureStyle(font, false));
    return WriteEncodedChart(path, ChartPng(picture, font, qApp->devicePixelRatio()));
}

void DefinedChartProvider::Show(CalculatorMainWindow& window) const {
    // The chart window is a child of the calculator window, so a later call finds the existing one
    // and raises it instead of opening a second.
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

// Qt::Window gives the chart its own top-level window while the calculator still owns and deletes
// it. The state is built in the initialiser list because the canvas takes a reference to it.
ChartWindow::ChartWindow(CalculatorMainWindow& owner, const ChartDefinition& definition)
    : QWidget(&owner, Qt::Window), owner_(owner), state_(definition, owner.Form()) {
    setWindowTitle(Q(definition.windowTitle));
    // Closing only hides the window, so Show can bring the same one back with its view state.
    setAttribute(Qt::WA_DeleteOnClose, false);
    canvas_ = new ChartCanvas(this, state_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    BuildToolBar();
    // BuildToolBar makes the bar a child of this window, which is how it is found here; the call
    // has to come first.
    layout->addWidget(findChild<QToolBar*>());
    layout->addWidget(canvas_, 1);
    setFocusProxy(canvas_);

    // A new calculation draws the new battle at its default range.
    connect(&owner_, &CalculatorMainWindow::Calculated, this, &ChartWindow::Recalculated);
    // New texts (Open, Paste row, Reset, typing, Undo) draw the unit they describe,
    // once the user pauses, so the chart never shows the previous one.
    auto* pause = new QTimer(this);
    pause->setSingleShot(true);
    // Each change restarts the single-shot timer: edits at 0, 20 and 40 ms lead to one redraw at
    // about 100 ms.
    pause->setInterval(60);
    connect(pause, &QTimer::timeout, this, &ChartWindow::Recalculated);
    connect(&owner_, &CalculatorMainWindow::FieldsChanged, pause, qOverload<>(&QTimer::start));
    // Read against the window's results: beside it, not over it.
    PlaceBeside(*this, owner_, QSize(820, 560));
    // Hands the state the canvas' font and palette style before the first paint.
    canvas_->LayOut();
}

void ChartWindow::Recalculated() {
    state_.Recalculated();
    canvas_->update();
}

void ChartWindow::BuildToolBar() {
    auto* bar = new QToolBar(this);
    for (const ChartActionEntry& entry : ChartActions(state_.Definition())) {
        // Close gets no button. It is added to the window itself, where its shortcuts work, and it
        // takes all of its listed keys, while the buttons below take only their first.
        if (entry.action == ChartAction::Close) {
            auto* close = new QAction(tr("Close"), this);
            close->setShortcuts(KeySequencesOf(entry.keys));
            connect(close, &QAction::triggered, this, &QWidget::close);
            addAction(close);
            continue;
        }
        if (entry.text.empty()) {
            continue;  // the plot's own keys
        }
        if (entry.separatorBefore) {
            bar->addSeparator();
        }
        QAction* action = bar->addAction(Q(entry.text));
        // An entry with a text must list at least one key, since front() on an empty list is
        // undefined.
        action->setShortcut(KeySequenceOf(entry.keys.front()));
        action->setToolTip(entry.tooltip.empty()
                               ? tr("%1 (%2)").arg(action->text(), action->shortcut().toString(QKeySequence::NativeText))
                               : Q(entry.tooltip));
        // Copied so the lambdas can capture plain values; they run long after the loop's entry is
        // gone.
        const ChartAction what = entry.action;
        const ChartFileType type = ExportTypeOf(what);
        if (type != ChartFileType::Unknown) {
            connect(action, &QAction::triggered, this, [this, type] { ExportWithDialog(type); });
        } else if (entry.toggle) {
            action->setCheckable(true);
            action->setObjectName(what == ChartAction::Logarithmic ? QStringLiteral("LogarithmicAction")
                                                                   : QStringLiteral("AlternateViewAction"));
            // Every toggle other than the logarithmic one switches the alternate view, so a third
            // kind would need its own branch here.
            connect(action, &QAction::toggled, this, [this, what](bool on) {
                if (what == ChartAction::Logarithmic) {
                    state_.SetLogarithmic(on);
                } else {
                    state_.SetAlternate(on);
                }
                canvas_->update();
            });
        } else {
            connect(action, &QAction::triggered, this, [this, what] {
                state_.Do(what);
                canvas_->update();
            });
        }
        // Tool buttons take no focus by default: the keyboard could not reach them.
        // A separator is no button: a Tab stop on it would be invisible.
        if (QWidget* button = bar->widgetForAction(action); button != nullptr) {
            button->setFocusPolicy(Qt::TabFocus);
        }
    }
}

void ChartWindow::Redraw(const ChartRequest& request) {
    state_.Redraw(request);
    canvas_->update();
}

std::string ChartWindow::Export(const std::string& path) const {
    const double ratio = devicePixelRatioF();
    const QFont font = canvas_->font();
    // PNGs use the canvas' font and this window's pixel ratio, so they match the screen. The
    // lambda captures locals by reference and must not be kept after Export returns.
    return state_.Export(path, [&](const ChartPicture& picture) { return ChartPng(picture, font, ratio); });
}

// Proposes the input set's name, or the program's, in the folder of the last
// export, else beside the input set file.
void ChartWindow::ExportWithDialog(ChartFileType type) {
    // Indexed by the value of ChartFileType, so the order has to follow that enum. The tool bar
    // passes no Unknown here.
    static const char* const kFilters[] = {"PNG image (*.png)", "SVG image (*.svg)", "CSV data (*.csv)"};
    const QString filter = tr(kFilters[static_cast<int>(type)]);
    const QString suggested = QString::fromStdString(
        state_.SuggestedExportPath(type, owner_.FilePath().toStdString(), owner_.GetProgram().executable));
    const QString path = AskExportPath(owner_.Prompts(), this, tr("Export chart"), filter, suggested);
    // An empty path means no file was chosen, which ends the export without an error.
    if (path.isEmpty()) {
        return;
    }
    const std::string error = Export(QFile::encodeName(path).toStdString());
    if (!error.empty()) {
        owner_.ShowError(Q(error));
        return;
    }
    // Reached only after a successful write, so a failed export does not change the folder
    // proposed next. The path is made absolute so it holds if the working directory changes.
    state_.Exported(QFileInfo(path).absoluteFilePath().toStdString());
}

}  // namespace calc
