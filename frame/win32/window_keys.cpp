// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/win32/window_keys.h"

#include <map>
#include <utility>

namespace calc {
namespace {

// The windows live on the one thread that runs the message loop.
std::map<HWND, std::function<bool(MSG&)>>& Routes() {
    static std::map<HWND, std::function<bool(MSG&)>> routes;
    return routes;
}

}  // namespace

void RouteKeysTo(HWND window, std::function<bool(MSG&)> handler) { Routes()[window] = std::move(handler); }

void StopRoutingKeysTo(HWND window) { Routes().erase(window); }

bool RouteWindowKeys(MSG& message) {
    if (message.hwnd == nullptr) {
        return false;
    }
    const auto route = Routes().find(GetAncestor(message.hwnd, GA_ROOT));
    if (route == Routes().end()) {
        return false;
    }
    const std::function<bool(MSG&)> handler = route->second;  // it may stop its own routing
    return handler(message);
}

}  // namespace calc
