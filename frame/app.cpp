// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QBuffer>
#include <QByteArray>

#include <fcntl.h>

#include <cerrno>
#include <iostream>
#include <memory>
#include <streambuf>
#include <string>
#include <vector>

#include "atomic_file.h"
#include "chart_provider.h"
#include "headless.h"
#include "locale_settings.h"
#include "program.h"
#include "qtwindow.h"
#include "run_window.h"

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

std::string WriteScreenshot(OffscreenQt& qt, TForm& form, const std::string& path) {
    qt.Start();
    CalculatorWindow window(form);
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

// Every write fails: standard output was closed before the program started.
class ClosedOutput : public std::streambuf {
protected:
    int_type overflow(int_type) override { return traits_type::eof(); }
};

// A closed standard stream would hand its number to the next file opened, and
// text meant for the terminal would land in that file. Returns whether standard
// output was open.
bool ReopenClosedStandardStreams() {
    bool outputOpen = true;
    for (int fd = 0; fd <= 2; ++fd) {
        if (fcntl(fd, F_GETFD) == -1 && errno == EBADF) {
            outputOpen = outputOpen && fd != 1;
            open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);  // takes the lowest free number: fd
        }
    }
    return outputOpen;
}

}  // namespace

int RunCalculator(int argc, char** argv, const Program& program) {
    if (argc <= 1 || (argc == 2 && argv[1][0] != '-')) {
        return RunWindow(argc, argv, program);  // an argument that is no option is a file to open
    }
    ClosedOutput closedOutput;
    std::streambuf* const openOutput = ReopenClosedStandardStreams() ? nullptr : std::cout.rdbuf(&closedOutput);
    // std::cout is flushed once more at exit, after this function's objects are gone.
    const auto restoreOutput = [openOutput](int status) {
        if (openOutput != nullptr) {
            std::cout.rdbuf(openOutput);
        }
        return status;
    };
    OffscreenQt qt;
    HeadlessEnvironment environment;
    environment.decimalSeparator = SystemDecimalSeparator();
    environment.screenshot = [&qt](TForm& form, const std::string& path) { return WriteScreenshot(qt, form, path); };
    if (program.chart) {
        environment.chart = [&qt, &program](TForm& form, const std::string& path) {
            return WriteChart(qt, *program.chart, form, path);
        };
    }
    const std::vector<std::string> args(argv + 1, argv + argc);
    return restoreOutput(RunHeadless(program, args, std::cout, std::cerr, environment));
}

}  // namespace calc
