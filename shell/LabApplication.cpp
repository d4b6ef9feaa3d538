#include "shell/LabApplication.h"

#include <memory>

#include "platform/Resources.h"
#include "resources/ResourceNames.h"
#include "shell/Commands.h"
#include "shell/LabWindow.h"

bool Running = false;

LabApplication::LabApplication(int& argc, char** argv, SettingsStore& settings)
    : Application("Molvap", argc, argv), settings_(settings) {}

void LabApplication::InitMainWindow() {
  SetMainWindow(std::make_unique<LabWindow>(Running, settings_));
}

void LabApplication::InitInstance() {
  Application::InitInstance();
  SetAccelerators(&platform::LoadAccelerators(resources::kLabAccelerators));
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
