#include <QApplication>
#include <QIcon>
#include <QMessageBox>

#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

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

// A screenshot needs a window system: an offscreen one, whatever the session has.
std::string WriteScreenshot(TForm& form, const std::string& path) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(QuietStartupNotes);
    int argc = 1;
    char name[] = "calculator";
    char* argv[] = {name, nullptr};
    QApplication app(argc, argv);
    ApplyCalculatorLook();
    CalculatorWindow window(form);
    window.show();
    QApplication::processEvents();  // let the scroll area settle before drawing
    if (!window.Render().save(QString::fromStdString(path), "PNG")) {
        return "cannot write the screenshot to '" + path + "'";
    }
    return {};
}

}  // namespace

int RunCalculator(int argc, char** argv, const Program& program) {
    if (argc <= 1) {
        return RunWindow(argc, argv, program);
    }
    const std::vector<std::string> args(argv + 1, argv + argc);
    std::unique_ptr<TForm> form;
    try {
        form = program.createForm();
    } catch (...) {
        std::cerr << program.executable << ": " << ErrorTextOfCurrentException() << '\n';
        return kHeadlessPressFailed;
    }
    form->Settings().decimalSeparator = SystemDecimalSeparator();
    return RunHeadless(*form, program.executable, args, std::cout, std::cerr, WriteScreenshot);
}

}  // namespace calc
