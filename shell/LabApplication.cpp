#include "shell/LabApplication.h"

#include <memory>

#include "platform/Resources.h"
#include "shell/Commands.h"
#include "shell/LabWindow.h"

bool Running = false;

LabApplication::LabApplication(int& argc, char** argv) : Application("Molvap", argc, argv) {}

void LabApplication::InitMainWindow() {
  SetMainWindow(std::make_unique<LabWindow>(Running));
}

void LabApplication::InitInstance() {
  Application::InitInstance();
  SetAccelerators(platform::LoadAccelerators("Accelerators_1"));
}

bool LabApplication::IdleAction() {
  if (Running) PostMessage(*MainWindow(), WM_ANIMATE);
  return true;
}

bool LabApplication::IdleHasWork() {
  return Running;
}

long LabApplication::IdlePassesUntilVisible() {
  // Each idle pass posts one WM_ANIMATE, handled before the next pass.
  const auto* window = static_cast<const LabWindow*>(MainWindow());
  return Running && window ? window->MessagesUntilFrame() : 0;
}
