#pragma once
// Fontconfig reads and parses its whole configuration the first time a font is looked up:
// the largest single cost of the start-up, and one that needs nothing from the window
// system. It is started on a thread of its own before the application object, so that it
// runs while Qt connects to the display and the window is built, and waited for before the
// first window is shown, where Qt looks up its first font. Inside the platform layer only.
namespace platform {

// Starts loading fontconfig's configuration in the background (once a process).
void StartFontSetUp();
// Waits until the configuration started by StartFontSetUp is loaded; at once if none was
// started or it is done. Call from the thread that started it.
void FinishFontSetUp();

}  // namespace platform
