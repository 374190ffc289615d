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

QRect SanePlacement(const QRect& client) {
    // From the corners in 64 bits: width() of a rectangle spanning the int range overflows.
    const auto clamp = [](qint64 value, qint64 low) { return static_cast<int>(std::clamp<qint64>(value, low, kMostPixels)); };
    const qint64 width = qint64(client.right()) - client.left() + 1;
    const qint64 height = qint64(client.bottom()) - client.top() + 1;
    return {clamp(client.left(), -kMostPixels), clamp(client.top(), -kMostPixels), clamp(width, 1), clamp(height, 1)};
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
    const QRect sane = SanePlacement(client);
    QScreen* screen = QGuiApplication::screenAt(sane.topLeft());
    if (screen == nullptr) {
        screen = QGuiApplication::primaryScreen();
    }
    const QMargins extents = FrameExtents(window);
    // A size below the window's least would grow past the screen's edge after the fit.
    QRect frame(sane.topLeft(), sane.size().expandedTo(window.minimumSizeHint()).grownBy(extents));
    if (screen != nullptr) {
        frame = FitToScreen(frame, screen->availableGeometry());
    }
    window.move(frame.topLeft());
    window.resize(frame.size().shrunkBy(extents));
}

void PlaceBeside(QWidget& window, const QWidget& owner, QSize preferred) {
    const QRect screen = owner.screen()->availableGeometry();
    const QRect frame = owner.frameGeometry();
    constexpr int kGap = 8;
    constexpr int kFrame = 16;  // the window frame's share of the width
    preferred = preferred.boundedTo(screen.size() - QSize(kFrame, 48));
    const int roomRight = screen.right() - frame.right() - kGap - kFrame;
    const int roomLeft = frame.left() - screen.left() - kGap - kFrame;
    const int minimum = window.minimumSizeHint().width();
    int width = preferred.width();
    int x = frame.right() + kGap;
    if (roomRight < width && roomLeft > roomRight) {
        width = std::clamp(roomLeft, std::min(minimum, width), width);
        x = frame.left() - kGap - kFrame - width;
    } else if (roomRight < width) {
        width = std::clamp(roomRight, std::min(minimum, width), width);
    }
    window.resize(width, preferred.height());
    x = std::clamp(x, screen.left(), std::max(screen.left(), screen.right() - width - kFrame));
    const int y = std::clamp(frame.top(), screen.top(), std::max(screen.top(), screen.bottom() - window.height()));
    window.move(x, y);
}

}  // namespace calc
