#pragma once
// The application object and its message pump.
//
// The pump takes the messages first — the window system's events and the program's own
// posted messages — and runs the idle hook on every pass that finds the queue empty,
// without waiting while the hook returns true. Passes are paced in virtual time: each
// idle pass stands for kIdlePassSeconds, so that the pace of everything counted in passes
// is the same on every machine. Due passes run in batches; between batches the pump
// sleeps and wakes at once for input.
#include <memory>
#include <string>
#include <string_view>

#include "platform/Resources.h"

namespace platform {

class Window;

// One idle pass of the pump, in seconds of virtual time (62,500 passes a second).
constexpr double kIdlePassSeconds = 16e-6;

class Application {
 public:
  // Creates the process's GUI application object if none exists yet (tests make their own).
  Application(std::string name, int& argc, char** argv);
  virtual ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  static Application* Current();
  const std::string& Name() const { return name_; }

  // Instance initialisation, then the pump until PostQuitMessage; returns the exit code.
  int Run();

  // --- hooks -------------------------------------------------------------------------
  // Constructs the main window (SetMainWindow).
  virtual void InitMainWindow() = 0;
  // Standard part: InitMainWindow, create the main window, show it. Overrides call it first.
  virtual void InitInstance();
  // Called on every pass that finds the queue empty; returning false lets the pump wait.
  virtual bool IdleAction() { return false; }

  void SetMainWindow(std::unique_ptr<Window> window);
  Window* MainWindow() const { return mainWindow_.get(); }
  void SetAccelerators(const AcceleratorTable* table);
  const AcceleratorTable* Accelerators() const { return accelerators_; }

  // Queues `message` for `window`; it is dispatched to Window::OnMessage in order with the
  // window system's events, by the pump and by modal loops alike.
  void PostMessage(Window& window, unsigned message);
  void PostQuitMessage(int exitCode);
  bool QuitPosted() const { return quitPosted_; }
  int ExitCode() const { return exitCode_; }

  // --- test seams ---------------------------------------------------------------------
  // Runs exactly `idlePasses` empty-queue passes (dispatching whatever is queued between
  // them), ignoring the clock. Returns the number of program messages dispatched.
  long RunPasses(long idlePasses);
  // Dispatches the program's queued messages and the window system's pending events.
  void ProcessPending();
  long IdlePassesRun() const { return idlePasses_; }

 private:
  struct Pump;
  std::string name_;
  std::unique_ptr<Window> mainWindow_;
  const AcceleratorTable* accelerators_ = nullptr;
  std::unique_ptr<Pump> pump_;
  bool quitPosted_ = false;
  int exitCode_ = 0;
  long idlePasses_ = 0;
};

}  // namespace platform
