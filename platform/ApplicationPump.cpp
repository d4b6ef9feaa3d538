// The message pump: the window system's events and the program's posted messages first,
// then the idle hook on every pass that finds the queue empty, paced in virtual time.
#include "platform/ApplicationPump.h"

#include <QAbstractEventDispatcher>
#include <algorithm>
#include <cmath>

#include "platform/MessageQueue.h"

namespace platform {

// --- pacing -----------------------------------------------------------------------------------

void Application::Pump::Restart() {
  elapsed_.start();
  passesSinceOrigin_ = 0;
}

long Application::Pump::Due() {
  if (!elapsed_.isValid()) Restart();
  const auto target = static_cast<long long>(static_cast<double>(elapsed_.nsecsElapsed()) * 1e-9 /
                                             kIdlePassSeconds);
  long long due = target - passesSinceOrigin_;
  if (due > kMostPassesCaughtUp) {
    // Passes missed during a stall are dropped: catching up would only be a burst.
    passesSinceOrigin_ = target - kMostPassesCaughtUp;
    due = kMostPassesCaughtUp;
  }
  return static_cast<long>(std::max(due, 0LL));
}

void Application::Pump::SleepUntilNextBatch(bool resting) {
  if (!wake_) {
    wake_ = std::make_unique<QTimer>();
    wake_->setSingleShot(true);
    wake_->setTimerType(Qt::PreciseTimer);
  }
  const int interval = resting ? kRestingMilliseconds : kBatchMilliseconds;
  if (!wake_->isActive() || wake_->remainingTime() > interval) wake_->start(interval);
  // Returns when the timer fires or as soon as anything else arrives (input, a paint).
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

int Application::Run() {
  InitInstance();
  Pump& pump = *pump_;
  pump.Restart();
  while (!quitPosted_) {
    Pump::DispatchEvents();
    long dispatched = DispatchQueued(quitPosted_);
    bool idleWantsMore = true;
    for (long due = pump.Due(); due > 0 && !quitPosted_;) {
      if (messages::DispatchOne()) {
        ++dispatched;
        continue;
      }
      --due;
      pump.Ran(1);
      ++idlePasses_;
      if (!IdleAction()) {
        idleWantsMore = false;
        break;
      }
    }
    // What the last idle pass posted is handled now, not after the sleep.
    dispatched += DispatchQueued(quitPosted_);
    if (quitPosted_) break;
    if (idleWantsMore) {
      pump.SleepUntilNextBatch(dispatched == 0);
    } else {
      Pump::WaitForEvents();
      pump.Restart();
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
