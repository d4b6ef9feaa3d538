#include "platform/web/ApplicationPump.h"

#include <algorithm>
#include <cctype>

#include "platform/Application.h"
#include "platform/Menu.h"
#include "platform/PassPacing.h"
#include "platform/SystemClock.h"
#include "platform/Window.h"
#include "platform/web/ModalLoop.h"

namespace platform {
namespace {

// The page's monotonic clock; while no idle work is wanted the pump rests, and a run
// that starts again owes nothing for the rest.
struct PagePacing {
  PassPacing passes{SystemClock()};
  bool resting = true;
};

PagePacing& Pacing() {
  static auto* pacing = new PagePacing;
  return *pacing;
}

}  // namespace

double RunPump(Application& application) {
  if (InPageModalLoop()) {
    RunModalLoopPass(application);
    return -1;
  }
  PagePacing& pacing = Pacing();
  application.ProcessPending();
  if (application.QuitPosted()) return -1;
  if (!application.IdleHasWork()) {
    pacing.resting = true;
    return -1;
  }
  if (pacing.resting) {
    pacing.passes.Restart();
    pacing.resting = false;
  }
  const long due = pacing.passes.Due();
  for (long i = 0; i < due; ++i) {
    application.RunPasses(1);
    pacing.passes.Ran(1);
    if (application.QuitPosted()) return -1;
    if (!application.IdleHasWork()) {
      pacing.resting = true;
      return -1;
    }
  }
  const long untilVisible = application.IdlePassesUntilVisible();
  if (untilVisible <= 0) return PassPacing::kBatchSeconds;
  // As on the desktop: the passes up to the awaited one all run when the timer fires,
  // however late the browser fires it.
  pacing.passes.Await(untilVisible);
  return std::max(0.0, pacing.passes.SecondsUntil(untilVisible));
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
