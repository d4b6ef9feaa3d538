#pragma once
// Inside the platform layer: the application object's share of the window system — the
// GUI application it may own, the pump's pacing and the accelerator shortcuts.
#include <QApplication>
#include <QPointer>
#include <QShortcut>
#include <QTimer>
#include <memory>
#include <vector>

#include "platform/Application.h"
#include "platform/PassPacing.h"
#include "platform/SystemClock.h"

namespace platform {

struct Application::Pump {
  // The sleep's resolution (a timer counts whole milliseconds): a visible pass due sooner
  // than this runs at once, a little ahead of its time, instead of costing a wake-up of
  // its own. The second frame of a pair, one pass after the first, is the usual case.
  static constexpr double kTimerResolutionSeconds = 1e-3;
  std::unique_ptr<QApplication> ownApplication;
  std::vector<QPointer<QShortcut>> shortcuts;

  // --- pacing in virtual time, on the machine's clock ---------------------------------
  PassPacing pacing{SystemClock()};
  // Whether the pass `passes` from now falls due within the timer's resolution.
  bool DueSoon(long passes) const { return pacing.SecondsUntil(passes) < kTimerResolutionSeconds; }
  // Sleeps until the next batch is due or an event arrives.
  void SleepUntilNextBatch(bool resting);
  // Sleeps until the pass `passes` from now is due or an event arrives; the passes up to
  // it are then due, however long a handler holds the pump before they run.
  void SleepUntilPass(long passes);
  // Sleeps until an event arrives.
  static void WaitForEvents();

  // --- the window system's events --------------------------------------------------------
  // Delivers pending events, and the deletions that an event loop of our own would do.
  static void DispatchEvents();
  // Only the deletions, for the way out, when no handler should run any more.
  static void DeleteDestroyedWidgets();

 private:
  void StartWakeTimer(int milliseconds, bool sooner);

  std::unique_ptr<QTimer> wake_;
};

}  // namespace platform
