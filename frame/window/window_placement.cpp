// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/window/window_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

#include "frame/session/dialog_placement.h"

namespace calc {

// Keeps windows on the screen, whatever position and size they are given. A wanted client
// rectangle is first forced into sane numbers, then grown by the frame around it, fitted into the
// screen's free area, and shrunk back to a client size. The fit cuts the size before it moves the
// corner, so the upper bound of each clamp never falls below the lower one: 1400 wide at 500 on a
// screen of 1000 becomes 1000 wide at 0.
QRect FitToScreen(const QRect& frame, const QRect& available) {
    const QSize size = frame.size().boundedTo(available.size());
    const int left = std::clamp(frame.left(), available.left(), available.left() + available.width() - size.width());
    const int top = std::clamp(frame.top(), available.top(), available.top() + available.height() - size.height());
    return {QPoint(left, top), size};
}

QRect SanePlacement(const QRect& client) {
    // From the corners in 64 bits: width() of a rectangle spanning the int range overflows.
    const auto clamp = [](qint64 value, qint64 low) { return static_cast<int>(std::clamp<qint64>(value, low, kMostPixels)); };
    // QRect's right() is left + width - 1, hence the 1 added back.
    const qint64 width = qint64(client.right()) - client.left() + 1;
    const qint64 height = qint64(client.bottom()) - client.top() + 1;
    // The size is at least 1 each way, so an empty or inverted rectangle still gives a usable one.
    return {clamp(client.left(), -kMostPixels), clamp(client.top(), -kMostPixels), clamp(width, 1), clamp(height, 1)};
}

QMargins FrameExtents(const QWidget& window) {
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    // Before the window is shown its frame is not known, and both rectangles can be equal; the
    // fixed margins then stand in.
    if (window.isVisible() && frame != client) {
        return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                frame.bottom() - client.bottom()};
    }
    return {4, 23, 4, 4};  // a sizeable border and caption at 96 DPI
}

void PlaceOnScreen(QWidget& window, const QRect& client) {
    const QRect sane = SanePlacement(client);
    QScreen* screen = QGuiApplication::screenAt(sane.topLeft());
    // No screen holds the corner, for instance after a monitor was unplugged.
    if (screen == nullptr) {
        screen = QGuiApplication::primaryScreen();
    }
    const QMargins extents = FrameExtents(window);
    // A size below the window's least would grow past the screen's edge after the fit.
    QRect frame(sane.topLeft(), sane.size().expandedTo(window.minimumSizeHint()).grownBy(extents));
    if (screen != nullptr) {
        frame = FitToScreen(frame, screen->availableGeometry());
    }
    // move() places the frame's corner, while resize() sets the client size, so only the size is
    // shrunk by the margins.
    window.move(frame.topLeft());
    window.resize(frame.size().shrunkBy(extents));
}

void PlaceBeside(QWidget& window, const QWidget& owner, QSize preferred, int readableWidth) {
    const QRect screen = owner.screen()->availableGeometry();
    const QRect frame = owner.frameGeometry();
    // The frame's share of the size, before the window has one.
    const QSize border(16, 48);
    const QSize outer = preferred + border;
    // Works on outer sizes throughout, so the least width gets the border added too, and the
    // result loses it again before resize().
    const ScreenRect place = SizedBesideOwner({screen.x(), screen.y(), screen.width(), screen.height()},
                                              {frame.x(), frame.y(), frame.width(), frame.height()}, outer.width(),
                                              outer.height(), std::max(window.minimumSizeHint().width(), readableWidth) + border.width());
    window.resize(place.width - border.width(), place.height - border.height());
    window.move(place.left, place.top);
}

}  // namespace calc
