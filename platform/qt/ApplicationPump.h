#pragma once
// Inside the platform layer: the application object's share of the window system — the
// GUI application it may own, the pump's pacing and the accelerator shortcuts.
#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QShortcut>
#include <QTimer>
#include <memory>
#include <vector>

#include "platform/Application.h"

namespace platform {

struct Application::Pump {
  // Between batches of idle passes the pump sleeps this long, or until input comes, when
  // the idle hook cannot say which pass will show something.
  static constexpr int kBatchMilliseconds = 4;
  // While the idle passes bring no messages nothing depends on when they run, so the pump
  // sleeps longer between batches and costs almost nothing.
  static constexpr int kRestingMilliseconds = 40;
  // After a stall (a long handler, a modal loop) at most this many passes beyond the one
  // the pump meant to wake for are made up: enough to cover a resting sleep, too few to be
  // a burst.
  static constexpr long kMostPassesCaughtUp = static_cast<long>(48 * 1e-3 / kIdlePassSeconds);
  // The sleep's resolution (a timer counts whole milliseconds): a visible pass due sooner
  // than this runs at once, a little ahead of its time, instead of costing a wake-up of
  // its own. The second frame of a pair, one pass after the first, is the usual case.
  static constexpr long long kTimerResolutionNanoseconds = 1'000'000;
  std::unique_ptr<QApplication> ownApplication;
  std::vector<QPointer<QShortcut>> shortcuts;

  // --- pacing in virtual time --------------------------------------------------------
  // Starts counting due passes from now.
  void Restart();
  // The idle passes due by now that have not been run, at most kMostPassesCaughtUp.
  long Due();
  void Ran(long passes) { passesSinceOrigin_ += passes; }
  // Whether the pass `passes` from now falls due within the timer's resolution.
  bool DueSoon(long passes) const { return NanosecondsUntil(passes) < kTimerResolutionNanoseconds; }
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
  long long NanosecondsUntil(long passes) const;
  void StartWakeTimer(int milliseconds, bool sooner);

  QElapsedTimer elapsed_;
  long long passesSinceOrigin_ = 0;
  // The pass the pump last slept for: passes up to it are never dropped as a stall.
  long long awaitedPass_ = 0;
  std::unique_ptr<QTimer> wake_;
};

}  // namespace platform
