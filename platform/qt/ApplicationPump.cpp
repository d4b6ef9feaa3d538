// The message pump: the window system's events and the program's posted messages first,
// then the idle hook on every pass that finds the queue empty, paced in virtual time.
#include "platform/qt/ApplicationPump.h"

#include <QAbstractEventDispatcher>
#include <algorithm>
#include <cmath>

#include "platform/MessageQueue.h"

namespace platform {
namespace {

constexpr int kVisibleBatchesPerRound = 2;

}  // namespace

// --- pacing -----------------------------------------------------------------------------------

void Application::Pump::StartWakeTimer(int milliseconds, bool sooner) {
  if (!wake_) {
    wake_ = std::make_unique<QTimer>();
    wake_->setSingleShot(true);
    wake_->setTimerType(Qt::PreciseTimer);
  }
  if (!sooner || !wake_->isActive() || wake_->remainingTime() > milliseconds) {
    wake_->start(milliseconds);
  }
}

void Application::Pump::SleepUntilNextBatch(bool resting) {
  const double seconds = resting ? PassPacing::kRestingSeconds : PassPacing::kBatchSeconds;
  StartWakeTimer(static_cast<int>(std::lround(seconds * 1e3)), true);
  // Returns when the timer fires or as soon as anything else arrives (input, a paint).
  QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void Application::Pump::SleepUntilPass(long passes) {
  pacing.Await(passes);
  // Rounded up: the pass is due when the timer fires, never a moment before.
  const double milliseconds = std::ceil(pacing.SecondsUntil(passes) * 1e3);
  StartWakeTimer(static_cast<int>(std::max(milliseconds, 1.0)), false);
  QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void Application::Pump::WaitForEvents() {
  QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void Application::Pump::DispatchEvents() {
  if (!QCoreApplication::instance()) return;
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  DeleteDestroyedWidgets();
}

void Application::Pump::DeleteDestroyedWidgets() {
  if (!QCoreApplication::instance()) return;
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// --- the pump and its test seams --------------------------------------------------------------

namespace {

// Dispatches the program's messages queued now; ones their handlers post wait for the next
// round, so that a handler that always posts again cannot shut out the window system.
long DispatchQueued(const bool& quitPosted) {
  long dispatched = 0;
  for (std::size_t left = messages::Size(); left > 0 && !quitPosted; --left) {
    if (!messages::DispatchOne()) break;
    ++dispatched;
  }
  return dispatched;
}

}  // namespace

bool Application::RunDuePasses(long& dispatched) {
  Pump& pump = *pump_;
  // Visible passes run ahead here at most this often per call: a frame pair in one go. A
  // machine too slow for the rate finds the next frame always due, and without the bound
  // would run frames for ever without looking at the window system's events again.
  int visibleBatchesLeft = kVisibleBatchesPerRound;
  for (long due = pump.pacing.Due(); !quitPosted_;) {
    if (due > 0) {
      if (messages::DispatchOne()) {
        ++dispatched;
        continue;
      }
    } else {
      // What the last idle pass posted is handled now, not after the sleep.
      dispatched += DispatchQueued(quitPosted_);
      if (quitPosted_ || messages::Size() != 0 || !IdleHasWork()) return true;
      // A visible pass due within the timer's resolution runs now, together with the
      // passes before it, a little ahead of its time.
      const long untilVisible = IdlePassesUntilVisible();
      if (untilVisible <= 0 || !pump.DueSoon(untilVisible)) return true;
      if (visibleBatchesLeft-- == 0) return true;
      due = untilVisible;
    }
    --due;
    pump.pacing.Ran(1);
    ++idlePasses_;
    if (!IdleAction()) return false;
  }
  return true;
}

int Application::Run() {
  InitInstance();
  Pump& pump = *pump_;
  pump.pacing.Restart();
  while (!quitPosted_) {
    Pump::DispatchEvents();
    long dispatched = DispatchQueued(quitPosted_);
    // While no idle pass could change anything, none runs and the pump waits for input.
    const bool idleWantsMore = !quitPosted_ && IdleHasWork() && RunDuePasses(dispatched);
    dispatched += DispatchQueued(quitPosted_);
    if (quitPosted_) break;
    ++pumpSleeps_;
    if (!idleWantsMore || !IdleHasWork()) {
      Pump::WaitForEvents();
      pump.pacing.Restart();
    } else if (const long untilVisible = IdlePassesUntilVisible(); untilVisible > 0) {
      // Nothing before that pass can be seen: sleep until it falls due, then run the
      // passes up to it in one go.
      pump.SleepUntilPass(untilVisible);
    } else {
      pump.SleepUntilNextBatch(dispatched == 0);
    }
  }
  // Widgets destroyed on the way out are deleted before the pump returns.
  Pump::DeleteDestroyedWidgets();
  return exitCode_;
}

long Application::RunPasses(long idlePasses) {
  long dispatched = 0;
  Pump::DispatchEvents();
  for (long pass = 0; pass < idlePasses && !quitPosted_; ++pass) {
    while (!quitPosted_ && messages::DispatchOne()) ++dispatched;
    if (quitPosted_) break;
    ++idlePasses_;
    IdleAction();
  }
  Pump::DispatchEvents();
  return dispatched;
}

void Application::ProcessPending() {
  // A bounded number of rounds: handlers may keep posting.
  for (int round = 0; round < 64; ++round) {
    Pump::DispatchEvents();
    if (DispatchQueued(quitPosted_) == 0) break;
  }
}

}  // namespace platform
