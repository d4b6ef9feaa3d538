#pragma once
// What a window manager sends when the user closes a window with its close button. A test
// server runs no window manager, and xdotool can only destroy a window outright, which no
// user can do.
#include <string>

// Sends WM_DELETE_WINDOW to `window` on `display` (":N"); false when it could not be sent.
bool RequestClose(const std::string& display, unsigned long window);
