#include "platform/web/WebPump.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "platform/Application.h"
#include "platform/Clock.h"
#include "platform/Menu.h"
#include "platform/Window.h"
#include "platform/web/ModalLoop.h"

namespace platform {
namespace {

// Idle passes in virtual time, as on the desktop: pass k of a run falls due k passes'
// time after the run's origin. After a stall (a background tab the browser slowed) at
// most kMostPassesCaughtUp overdue passes are made up, so coming back is no burst.
struct Pacing {
  static constexpr long kMostPassesCaughtUp = static_cast<long>(48 * 1e-3 / kIdlePassSeconds);
  // When the idle hook cannot tell which pass shows something, the page comes back this
  // soon.
  static constexpr double kBatchSeconds = 4e-3;
  bool resting = true;
  double origin = 0;
  long long ran = 0;

  void Restart(double now) {
    origin = now;
    ran = 0;
  }
  long Due(double now) {
    const auto due = static_cast<long long>(std::floor((now - origin) / kIdlePassSeconds));
    long long owed = due - ran;
    if (owed > kMostPassesCaughtUp) {
      ran = due - kMostPassesCaughtUp;
      owed = kMostPassesCaughtUp;
    }
    return static_cast<long>(std::max<long long>(owed, 0));
  }
  double TimeOfPass(long long pass) const {
    return origin + static_cast<double>(pass) * kIdlePassSeconds;
  }
};

Pacing pacing;

}  // namespace

double RunPump(Application& application) {
  if (InPageModalLoop()) {
    RunModalLoopPass(application);
    return -1;
  }
  application.ProcessPending();
  if (application.QuitPosted()) return -1;
  if (!application.IdleHasWork()) {
    pacing.resting = true;
    return -1;
  }
  const double now = CurrentClock().Now();
  if (pacing.resting) {
    pacing.Restart(now);
    pacing.resting = false;
  }
  const long due = pacing.Due(now);
  for (long i = 0; i < due; ++i) {
    application.RunPasses(1);
    ++pacing.ran;
    if (application.QuitPosted()) return -1;
    if (!application.IdleHasWork()) {
      pacing.resting = true;
      return -1;
    }
  }
  const long untilVisible = application.IdlePassesUntilVisible();
  const double wake =
      untilVisible > 0 ? pacing.TimeOfPass(pacing.ran + untilVisible) : now + Pacing::kBatchSeconds;
  return std::max(0.0, wake - CurrentClock().Now());
}

bool RunAccelerator(Application& application, char key, bool alt) {
  const AcceleratorTable* table = application.Accelerators();
  Window* window = application.MainWindow();
  if (!table || !window) return false;
  for (const Accelerator& accelerator : *table) {
    if (accelerator.alt != alt) continue;
    if (std::toupper(static_cast<unsigned char>(accelerator.key)) !=
        std::toupper(static_cast<unsigned char>(key))) {
      continue;
    }
    // As for a menu choice, a command whose item is grayed or disabled is not sent.
    if (Menu* menu = window->GetMenu(); menu && menu->EnableState(accelerator.command) > 0) {
      return true;
    }
    window->OnCommand(accelerator.command);
    return true;
  }
  return false;
}

}  // namespace platform
