#pragma once
// The window system's own event queue, as the posted-message queue needs it while a modal
// loop runs. Each window-system implementation of the platform layer defines it.

namespace platform {

class Window;

// Queues `message` for `window` in the window system's queue; false when the window has
// no place there (not created yet, or no application).
bool HandToWindowSystem(Window& window, unsigned message);

}  // namespace platform
