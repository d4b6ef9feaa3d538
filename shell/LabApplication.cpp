#include "shell/LabApplication.h"

#include <memory>
#include <utility>

#include "platform/Resources.h"
#include "resources/CommandIds.h"
#include "resources/ResourceNames.h"
#include "shell/LabWindow.h"

bool Running = false;

LabApplication::LabApplication(int& argc, char** argv, SettingsStore& settings,
                               std::string stateLink, std::string units, std::string look)
    : Application("Molvap", argc, argv),
      settings_(settings),
      stateLink_(std::move(stateLink)),
      units_(std::move(units)),
      look_(std::move(look)) {}

void LabApplication::InitMainWindow() {
  auto window = std::make_unique<LabWindow>(Running, settings_);
  window->TakeUnitsFromLink(units_);
  window->TakeLookFromLink(look_);
  if (!stateLink_.empty()) window->OpenStateWhenShown(stateLink_);
  SetMainWindow(std::move(window));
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
