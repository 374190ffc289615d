// SPDX-License-Identifier: GPL-3.0-or-later
// The Qt view that the command line asks for: the window, screenshots and charts.
// It is the entry of each program's window module.
#include <QApplication>
#include <QBuffer>
#include <QByteArray>

#include <unistd.h>
#include <fcntl.h>

#include <cerrno>
#include <iostream>
#include <memory>
#include <streambuf>
#include <string>
#include <vector>

#include "frame/files/atomic_file.h"
#include "frame/window/chart_provider.h"
#include "frame/command_line/view.h"
#include "frame/window/program.h"
#include "frame/window/qtwindow.h"
#include "frame/window/run_window.h"

namespace calc {
namespace {

// Qt's start-up notes (a missing runtime folder and the like) are noise in a
// scripted run whose standard error carries the calculator's own messages.
void QuietStartupNotes(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtFatalMsg || type == QtCriticalMsg) {
        std::cerr << message.toStdString() << '\n';
    }
}

// Screenshots and charts need a window system: one offscreen application for
// the whole run, whatever the session has, made only when first needed.
class OffscreenQt {
public:
    void Start() {
        if (app_) {
            return;
        }
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qInstallMessageHandler(QuietStartupNotes);
        app_ = std::make_unique<QApplication>(argc_, argv_);
        ApplyCalculatorLook();
    }

private:
    int argc_ = 1;  // QApplication keeps a reference to it
    char name_[11] = "calculator";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QApplication> app_;
};

// Files go to exactly the path given, byte for byte (no UTF-8 round trip through
// QString), atomically, and a failed write is reported.
std::string WriteBytes(const std::string& path, std::string_view bytes) {
    try {
        WriteFileAtomically(path, bytes);
        return {};
    } catch (const FileWriteError& error) {
        return error.what();
    }
}

// The longest side a screenshot may have: a huge scale (QT_SCALE_FACTOR=50)
// would otherwise take gigabytes before a single pixel is drawn.
constexpr double kMostScreenshotSide = 16384;

std::string WriteScreenshot(OffscreenQt& qt, TForm& form, const std::string& path) {
    qt.Start();
    CalculatorWindow window(form);
    // Measured before show(): showing allocates the window's pixels.
    const QSize logical = window.size().expandedTo(window.sizeHint());
    const double ratio = window.devicePixelRatioF();
    if (logical.width() * ratio > kMostScreenshotSide || logical.height() * ratio > kMostScreenshotSide) {
        return path + ": cannot render the screenshot: it would be " +
               std::to_string(static_cast<long long>(logical.width() * ratio)) + " x " +
               std::to_string(static_cast<long long>(logical.height() * ratio)) + " pixels, more than " +
               std::to_string(static_cast<int>(kMostScreenshotSide)) + " on a side (check QT_SCALE_FACTOR)";
    }
    window.show();
    QApplication::processEvents();  // let the scroll area settle before drawing
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!window.Render().save(&buffer, "PNG")) {
        return path + ": cannot render the screenshot";
    }
    return WriteBytes(path, std::string_view(png.constData(), static_cast<std::size_t>(png.size())));
}

std::string WriteChart(OffscreenQt& qt, const ChartProvider& chart, TForm& form, const std::string& path) {
    qt.Start();
    return chart.Render(form, path);  // drawn in memory, written by the atomic writer
}

class QtView : public View {
public:
    explicit QtView(const ProgramInfo& info) : program_{info, ProgramChart()} {}

    int RunWindow(int argc, char** argv) override { return calc::RunWindow(argc, argv, program_); }

    std::string WriteScreenshot(TForm& form, const std::string& path) override {
        return calc::WriteScreenshot(qt_, form, path);
    }

    std::string WriteChart(TForm& form, const std::string& path) override {
        if (!program_.chart) {
            return std::string(program_.executable) + " has no chart";
        }
        return calc::WriteChart(qt_, *program_.chart, form, path);
    }

private:
    Program program_;
    OffscreenQt qt_;
};

}  // namespace

}  // namespace calc

calc::View* calc_create_view(const calc::ProgramInfo* program) { return new calc::QtView(*program); }
