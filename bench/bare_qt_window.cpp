// SPDX-License-Identifier: GPL-3.0-or-later
// The smallest Qt Widgets program that shows a window: the yardstick of
// headless_start.sh. It starts, shows an empty window, lets the event loop turn
// once and exits.
#include <QApplication>
#include <QTimer>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.show();
    QTimer::singleShot(0, &app, &QApplication::quit);
    return QApplication::exec();
}
