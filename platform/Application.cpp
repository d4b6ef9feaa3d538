// The parts of the application object that are the same on every window system. The pump
// itself is each system's own (ApplicationPump.cpp in platform/qt/ and platform/web/), over
// the pacing they share (platform/PassPacing.h).
#include "platform/Application.h"

#include "platform/MessageQueue.h"
#include "platform/Window.h"

namespace platform {

void Application::InitInstance() {
  InitMainWindow();
  Window* window = MainWindow();
  if (!window) return;
  window->Create();
  // The set-up may have shown the window its own way already (maximised).
  if (window->IsCreated() && !window->IsVisible()) window->ShowWindow(SW_SHOWNORMAL);
  // The shortcuts go to the windows, which exist only now.
  SetAccelerators(accelerators_);
}

void Application::SetMainWindow(std::unique_ptr<Window> window) {
  mainWindow_ = std::move(window);
}

void Application::PostMessage(Window& window, unsigned message) {
  messages::Post(window, message);
}

void Application::PostQuitMessage(int exitCode) {
  quitPosted_ = true;
  exitCode_ = exitCode;
}

}  // namespace platform
