#include "platform/qt/FontSetUp.h"

#include <fontconfig/fontconfig.h>

#include <system_error>
#include <thread>

namespace platform {
namespace {

// Fontconfig keeps the configuration it loads as the process's current one, published
// atomically: Qt's own FcInit then finds it and returns. Even if Qt came first, two loads
// would only cost time, one being dropped.
std::thread& SetUpThread() {
  static std::thread thread;
  return thread;
}

bool started = false;

}  // namespace

void StartFontSetUp() {
  if (started) return;
  started = true;
  try {
    SetUpThread() = std::thread([] { FcInit(); });
  } catch (const std::system_error&) {
    // No thread to be had: Qt loads the configuration itself on its first font.
  }
}

void FinishFontSetUp() {
  if (SetUpThread().joinable()) SetUpThread().join();
}

}  // namespace platform
