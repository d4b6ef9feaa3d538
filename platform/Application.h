#pragma once
// The application object and its message pump.
//
// The pump takes the messages first — the window system's events and the program's own
// posted messages — and runs the idle hook on every pass that finds the queue empty,
// without waiting while the hook returns true. Passes are paced in virtual time: each
// idle pass stands for kIdlePassSeconds, so that the pace of everything counted in passes
// is the same on every machine. Due passes run in batches; between batches the pump
// sleeps and wakes at once for input.
//
// Where a Qt program would use a QTimer, this one counts idle passes. The pump sleeps
// only as long as nothing can be seen to change: while the idle hook has no work
// (IdleHasWork) it blocks until input arrives, and while the hook can say how many passes
// remain before one whose effect shows (IdlePassesUntilVisible), it sleeps until that
// pass falls due and then runs all the passes up to it in one go.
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

  // The application made last, while it lives.
  static Application* Current() { return current_; }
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
  // Whether an idle pass could do anything now. While it could not, the pump runs no idle
  // passes and sleeps until input or another event arrives; a handler that gives the hook
  // work runs in the pump, which asks again before it sleeps.
  virtual bool IdleHasWork() { return true; }
  // How many idle passes, counted from now, up to and including the next one whose effect
  // can be seen (the hook's messages between them only count); 0 when the hook cannot
  // tell. The pump runs the passes before that one whenever it wakes anyway, and sleeps
  // until that one falls due.
  virtual long IdlePassesUntilVisible() { return 0; }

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
  // The times Run has put the pump to sleep until a timer or an event: the wake-ups the
  // pump chooses, counted apart from the ones a loaded machine adds by preempting it.
  long PumpSleeps() const { return pumpSleeps_; }

 private:
  inline static Application* current_ = nullptr;
  struct Pump;
  // Runs the idle passes that are due, each after the messages queued before it; false
  // once the idle hook has asked the pump to wait.
  bool RunDuePasses(long& dispatched);
  std::string name_;
  std::unique_ptr<Window> mainWindow_;
  const AcceleratorTable* accelerators_ = nullptr;
  std::unique_ptr<Pump> pump_;
  bool quitPosted_ = false;
  int exitCode_ = 0;
  long idlePasses_ = 0;
  long pumpSleeps_ = 0;
};

}  // namespace platform
