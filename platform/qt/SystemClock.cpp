#include "platform/SystemClock.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QEventLoop>
#include <QThread>
#include <QTime>
#include <QTimer>
#include <chrono>
#include <cmath>
#include <thread>

namespace platform {
namespace {

std::uint64_t Mix(std::uint64_t x) {
  // SplitMix64's finaliser: nearby inputs give unrelated seeds.
  x += 0x9E3779B97F4A7C15ull;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
  return x ^ (x >> 31);
}

class RealClock final : public Clock {
 public:
  double Now() override {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
  }

  std::uint64_t SeedValue() override {
    const auto ticks =
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    const auto msecsToday = static_cast<std::uint64_t>(QTime::currentTime().msecsSinceStartOfDay());
    return Mix(ticks ^ (msecsToday << 40) ^ Mix(msecsToday));
  }

  void WaitUntil(double deadline) override {
    // The windows stay painted (expose and paint events run) while input is held back;
    // the program's posted messages wait in the pump's own queue, which only the pump
    // and modal loops empty.
    const bool withEvents = qobject_cast<QApplication*>(QCoreApplication::instance()) &&
                            QThread::currentThread() == QCoreApplication::instance()->thread();
    for (double left = deadline - Now(); left > 0; left = deadline - Now()) {
      // Whole milliseconds with the windows alive; the last fraction of one in a plain
      // sleep, so that a wait ends within a fraction of a millisecond of its deadline.
      const int msecs = static_cast<int>(std::floor(left * 1000.0));
      if (withEvents && msecs > 0) {
        QEventLoop loop;
        QTimer::singleShot(msecs, Qt::PreciseTimer, &loop, &QEventLoop::quit);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
      } else {
        std::this_thread::sleep_for(std::chrono::duration<double>(left));
      }
    }
    // Input that arrived during the loop was read from the window system and held back;
    // without a wake-up the dispatcher would not look at it again until the next event.
    if (withEvents) {
      if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance()) {
        dispatcher->wakeUp();
      }
    }
  }
};

RealClock& TheRealClock() {
  static RealClock clock;
  return clock;
}

}  // namespace

Clock& SystemClock() {
  return TheRealClock();
}

}  // namespace platform
