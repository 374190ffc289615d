// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/window/window_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace calc {

QRect FitToScreen(const QRect& frame, const QRect& available) {
    const QSize size = frame.size().boundedTo(available.size());
    const int left = std::clamp(frame.left(), available.left(), available.left() + available.width() - size.width());
    const int top = std::clamp(frame.top(), available.top(), available.top() + available.height() - size.height());
    return {QPoint(left, top), size};
}

QMargins FrameExtents(const QWidget& window) {
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    if (window.isVisible() && frame != client) {
        return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                frame.bottom() - client.bottom()};
    }
    return {4, 23, 4, 4};  // a sizeable border and caption at 96 DPI
}

void PlaceOnScreen(QWidget& window, const QRect& client) {
    QScreen* screen = QGuiApplication::screenAt(client.topLeft());
    if (screen == nullptr) {
        screen = QGuiApplication::primaryScreen();
    }
    const QMargins extents = FrameExtents(window);
    QRect frame(client.topLeft(), client.size().grownBy(extents));
    if (screen != nullptr) {
        frame = FitToScreen(frame, screen->availableGeometry());
    }
    window.move(frame.topLeft());
    window.resize(frame.size().shrunkBy(extents));
}

}  // namespace calc
