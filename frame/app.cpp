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

bool Set(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr && *value != '\0';
}

int RunWindow(int argc, char** argv, const Program& program) {
    if (!Set("DISPLAY") && !Set("WAYLAND_DISPLAY") && !Set("QT_QPA_PLATFORM")) {
        // Qt would abort with a core dump; say what is wrong and what works instead.
        std::cerr << program.executable << ": no display to open the window on (DISPLAY and WAYLAND_DISPLAY "
                  << "are unset); run '" << program.executable << " --help' for the mode without a window\n";
        return 1;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(Q(program.executable));
    QApplication::setDesktopFileName(Q(program.executable));  // Wayland shells match it to the launcher
    QApplication::setWindowIcon(QIcon(":/icons/unit-balance-calculators.png"));
    ApplyCalculatorLook();
    // QApplication has set the C library's locale from the environment; our own
    // number rules never consult it, only the separator read here.
    const std::string separator = SystemDecimalSeparator();
    std::unique_ptr<TForm> form;
    try {
        form = program.createForm();
    } catch (...) {
        const std::string title(program.applicationTitle.empty() ? program.executable : program.applicationTitle);
        ShowErrorBox(nullptr, Q(title), Q(ErrorTextOfCurrentException()));
        return 0;
    }
    form->Settings().decimalSeparator = separator;
    CalculatorWindow window(*form);
    window.show();
    QApplication::exec();
    return 0;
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
