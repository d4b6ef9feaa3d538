#include "shell/LabApplication.h"

#include <memory>

#include "platform/Resources.h"
#include "resources/ResourceNames.h"
#include "shell/Commands.h"
#include "shell/LabWindow.h"

bool Running = false;

LabApplication::LabApplication(int& argc, char** argv) : Application("Molvap", argc, argv) {}

void LabApplication::InitMainWindow() {
  SetMainWindow(std::make_unique<LabWindow>(Running));
}

void LabApplication::InitInstance() {
  Application::InitInstance();
  SetAccelerators(&platform::LoadAccelerators(resources::kLabAccelerators));
}

bool LabApplication::IdleAction() {
  if (Running) PostMessage(*MainWindow(), WM_ANIMATE);
  return true;
}
