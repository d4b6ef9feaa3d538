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
  // Between batches of idle passes the pump sleeps this long, or until input comes.
  static constexpr int kBatchMilliseconds = 4;
  // While the idle passes bring no messages (a stopped animation) nothing depends on when
  // they run, so the pump sleeps longer between batches and costs almost nothing.
  static constexpr int kRestingMilliseconds = 40;
  // After a stall (a long handler, a modal loop) at most this many passes are made up:
  // enough to cover a resting sleep, too few to be a burst.
  static constexpr long kMostPassesCaughtUp = static_cast<long>(48 * 1e-3 / kIdlePassSeconds);

  std::unique_ptr<QApplication> ownApplication;
  std::vector<QPointer<QShortcut>> shortcuts;

  // --- pacing in virtual time --------------------------------------------------------
  // Starts counting due passes from now.
  void Restart();
  // The idle passes due by now that have not been run, at most kMostPassesCaughtUp.
  long Due();
  void Ran(long passes) { passesSinceOrigin_ += passes; }
  // Sleeps until the next batch is due or an event arrives.
  void SleepUntilNextBatch(bool resting);
  // Sleeps until an event arrives.
  static void WaitForEvents();

  // --- the window system's events --------------------------------------------------------
  // Delivers pending events, and the deletions that an event loop of our own would do.
  static void DispatchEvents();
  // Only the deletions, for the way out, when no handler should run any more.
  static void DeleteDestroyedWidgets();

 private:
  QElapsedTimer elapsed_;
  long long passesSinceOrigin_ = 0;
  std::unique_ptr<QTimer> wake_;
};

}  // namespace platform
