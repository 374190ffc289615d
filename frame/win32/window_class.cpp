// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/win32/window_class.h"

namespace calc {

// Registers a window class unless the instance already has one of that name, so it can be called
// before each window is created. A later call with the same name and other settings changes
// nothing.
void RegisterWindowClassOnce(HINSTANCE instance, const WindowClass& kind) {
    WNDCLASSEXW windowClass = {};
    windowClass.cbSize = sizeof windowClass;
    if (GetClassInfoExW(instance, kind.name, &windowClass)) {
        return;
    }
    windowClass.style = kind.style;
    windowClass.lpfnWndProc = kind.procedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, kind.cursor);
    windowClass.hbrBackground = kind.background ? GetSysColorBrush(COLOR_BTNFACE) : nullptr;
    windowClass.lpszClassName = kind.name;
    if (kind.icon) {
        windowClass.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(1));
        // LoadIconW loads the standard large size; the small icon is asked for at the system's own
        // small size.
        windowClass.hIconSm = static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(1), IMAGE_ICON,
                                                            GetSystemMetrics(SM_CXSMICON),
                                                            GetSystemMetrics(SM_CYSMICON), 0));
    }
    RegisterClassExW(&windowClass);
}

}  // namespace calc
