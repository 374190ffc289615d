// SPDX-License-Identifier: GPL-3.0-or-later
// Keyboard routing for the program's other top-level windows: each takes the
// keys sent to it (its shortcuts, Tab between its controls) before the message
// loop dispatches them, so that the calculator's shortcuts stay the calculator's.
#pragma once

#include <windows.h>

#include <functional>

namespace calc {

// The handler returns true when it used the message.
void RouteKeysTo(HWND window, std::function<bool(MSG&)> handler);
void StopRoutingKeysTo(HWND window);
// True when the message belongs to a routed window and its handler used it.
bool RouteWindowKeys(MSG& message);

}  // namespace calc
