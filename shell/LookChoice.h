#pragma once
// The look the lab is drawn in (platform/Look.h), as the Data menu's High Contrast chooses
// it and keeps it (shell/LookChoice.cpp).
#include "platform/Look.h"
#include "platform/Window.h"

// The look kept from an earlier choice, or else the one the system asks for.
platform::Look StoredLook();
// Draws from now on in `look` and styles the controls so, with High Contrast checked in
// `window`'s menu to match; `keep` keeps it for the next start. The caller repaints.
void ShowLook(platform::Window& window, platform::Look look, bool keep);
