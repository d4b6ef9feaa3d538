#pragma once
// How the whole program looks: the plain look, or one with more contrast for low vision
// and washed-out projectors. Like the language, it is one choice for the whole program:
// the scene reads it when it picks its colours and pictures, and the window system's own
// controls (bars, menus, the focus frame) follow it when it changes.
#include <optional>
#include <string_view>

namespace platform {

enum class Look { Plain, Contrast };

// The look everything is drawn in now; Plain until UseLook says otherwise.
Look ActiveLook();
// Makes `look` the active one and restyles the window system's controls; the caller
// repaints what it drew itself.
void UseLook(Look look);

// "contrast" or "plain", as a link (?look=) and the command line (--look) give it, without
// regard to case; nothing for any other text.
std::optional<Look> ReadLook(std::string_view text);
std::string_view LookText(Look look);

// --- each window system defines these --------------------------------------------------
// (Not in Backend.h's namespace: nothing here waits, and the page's build instruments for
// waiting whatever stands there.)

// Whether the system asks programs for more contrast (the page: prefers-contrast: more, or
// forced colours). The desktop's Qt says nothing of it, and answers false.
bool SystemAsksForContrast();
// Restyles the window system's controls for `look`.
void StyleControls(Look look);

}  // namespace platform
