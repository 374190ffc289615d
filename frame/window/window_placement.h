// SPDX-License-Identifier: GPL-3.0-or-later
// Where a calculator window opens: where it was last closed, as long as that
// still fits the screen; a window larger than the screen's free area (a high-DPI
// scale, a small screen) is moved and shrunk to fit, and its scroll bars take over.
#pragma once

#include <QMargins>
#include <QRect>

#include <QSize>

class QWidget;

namespace calc {

// The outer rectangle (title bar and borders included) moved, then shrunk, to
// lie within the available area; unchanged when it already does.
QRect FitToScreen(const QRect& frame, const QRect& available);

// Title bar and borders the window manager adds, as measured once the window is
// shown; before that, those of the classic desktop the layouts were drawn for.
QMargins FrameExtents(const QWidget& window);

// A stored placement brought within what any screen could show: position and
// size within kMostPixels, whatever a damaged or hostile settings file held
// (@Rect(-2147483648 ...) must neither overflow nor make a huge window).
inline constexpr int kMostPixels = 1 << 16;
QRect SanePlacement(const QRect& client);

// Places a top-level window whose client area wants `client` (position of the
// outer frame, client size) on the screen under that position.
void PlaceOnScreen(QWidget& window, const QRect& client);

// A window read against another's fields (a chart, a table) opens beside it,
// never over it where the screen has room on either side: at the preferred size,
// narrowed to the room on the wider side, at the owner's top. It is never
// narrowed below `readableWidth` (nor its least size): on a screen without that
// much room it overlaps the owner rather than open as a sliver.
void PlaceBeside(QWidget& window, const QWidget& owner, QSize preferred, int readableWidth = 0);

}  // namespace calc
