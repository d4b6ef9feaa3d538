#include "platform/Application.h"

#include <algorithm>

#include "platform/MessageQueue.h"
#include "platform/Window.h"
#include "platform/web/NativeWindow.h"

namespace platform {
namespace {

void PaintDueWindows() {
  for (NativeWindow* window : std::vector(NativeWindow::All())) window->PaintIfDue();
}

}  // namespace

// The pacing lives in ApplicationPump.cpp, over the public operations.
struct Application::Pump {};

Application::Application(std::string name, int&, char**)
    : name_(std::move(name)), pump_(std::make_unique<Pump>()) {
  current_ = this;
}

Application::~Application() {
  mainWindow_.reset();
  if (current_ == this) current_ = nullptr;
}

// The page runs the pump from here on (RunPump); the program lives as long as the page.
int Application::Run() {
  InitInstance();
  ProcessPending();
  return exitCode_;
}

void Application::SetAccelerators(const AcceleratorTable* table) {
  accelerators_ = table;
}

void Application::ProcessPending() {
  while (!quitPosted_ && messages::DispatchOne()) {
  }
  PaintDueWindows();
}

long Application::RunPasses(long idlePasses) {
  long dispatched = 0;
  for (long i = 0; i < idlePasses && !quitPosted_; ++i) {
    IdleAction();
    ++idlePasses_;
    while (!quitPosted_ && messages::DispatchOne()) ++dispatched;
    PaintDueWindows();
  }
  return dispatched;
}

}  // namespace platform
