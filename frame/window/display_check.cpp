// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/window/display_check.h"

#include <QStringList>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace calc {
namespace {

// Stands between Qt's messages and stderr while the window system starts. Qt takes a plain
// function as its handler, so the guard's state lies in these file-wide variables and only one
// guard may live at a time. The constructor fills them and then installs the handler; the
// destructor reverses that.
std::string gExecutable;
QStringList* gHeld = nullptr;
QtMessageHandler gPrevious = nullptr;

void HoldStartMessage(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtFatalMsg) {
        const std::string line = NoDisplayMessage(gExecutable) + '\n';
        (void)!::write(STDERR_FILENO, line.data(), line.size());
        // Leaves at once, without exit handlers or the abort that follows a fatal message.
        std::_Exit(1);
    }
    if (gHeld != nullptr) {
        gHeld->append(message);
    }
}

}  // namespace

std::string NoDisplayMessage(std::string_view executable) {
    std::string asked;
    for (const char* variable : {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "DISPLAY"}) {
        const char* value = std::getenv(variable);
        // A variable set to nothing counts as unset. With DISPLAY=:9 alone the line says "cannot
        // open DISPLAY=:9".
        if (value != nullptr && *value != '\0') {
            asked += (asked.empty() ? "" : ", ") + std::string(variable) + "=" + value;
        }
    }
    const std::string name(executable);
    return name + ": no display to open the window on (" +
           (asked.empty() ? std::string("DISPLAY and WAYLAND_DISPLAY are unset") : "cannot open " + asked) +
           "); run '" + name + " --help' for the mode without a window";
}

WindowSystemStartGuard::WindowSystemStartGuard(std::string_view executable) {
    gExecutable = executable;
    gHeld = new QStringList;
    gPrevious = qInstallMessageHandler(HoldStartMessage);
}

WindowSystemStartGuard::~WindowSystemStartGuard() {
    // The former handler comes back first, so nothing is added to the list while it is printed.
    qInstallMessageHandler(gPrevious);
    for (const QString& message : *gHeld) {
        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
    }
    delete gHeld;
    gHeld = nullptr;
}

}  // namespace calc
