// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/window/run_window.h"

#include <QApplication>
#include <QFile>
#include <QIcon>

#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>

#include "frame/window/display_check.h"
#include "frame/platform/decimal_separator.h"
#include "frame/window/main_window.h"
#include "frame/window/table_window.h"
#include "frame/window/qtwindow.h"
#include "frame/window/color_scheme.h"

namespace calc {
namespace {

bool Set(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr && *value != '\0';
}

}  // namespace

int RunWindow(int argc, char** argv, const Program& program) {
    if (!Set("DISPLAY") && !Set("WAYLAND_DISPLAY") && !Set("QT_QPA_PLATFORM")) {
        // Qt would abort with a core dump; say what is wrong and what works instead.
        std::cerr << NoDisplayMessage(program.executable) << '\n';
        return 1;
    }
    // PROGRAM FILE: the window opens with that input set; PROGRAM --table FILE.csv
    // with that units table beside it.
    const bool table = argc == 3 && std::string_view(argv[1]) == "--table";
    const std::string file = argc == 2 ? argv[1] : std::string();
    auto guard = std::make_unique<WindowSystemStartGuard>(program.executable);
    int qtArgc = 1;  // the file is ours, not an option for Qt
    QApplication app(qtArgc, argv);
    guard.reset();
    QApplication::setApplicationName(Q(program.executable));
    QApplication::setDesktopFileName(Q(program.executable));  // Wayland shells match it to the launcher
    QApplication::setWindowIcon(QIcon(":/icons/unit-balance-calculators.png"));
    ApplyCalculatorLook();
    FollowColorScheme();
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
    CalculatorMainWindow window(program, *form);
    window.show();
    if (!file.empty()) {
        window.OpenAtStart(QFile::decodeName(file.c_str()));
    }
    if (table) {
        ShowUnitsTable(window, QFile::decodeName(argv[2]));
    }
    QApplication::exec();
    return 0;
}

}  // namespace calc
