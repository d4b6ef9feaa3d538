#include "platform/qt/FontSetUp.h"

#include <fontconfig/fontconfig.h>
#include <malloc.h>

#include <system_error>
#include <thread>

namespace platform {
namespace {

// Fontconfig keeps the configuration it loads as the process's current one, published
// atomically: Qt's own FcInit then finds it and returns. Even if Qt came first, two loads
// would only cost time, one being dropped.
//
// The thread is joined at the latest when the process's statics are destroyed: exit() can
// come before the first window (a library giving up on a broken display connection, say),
// and a joinable std::thread destroyed there would end the process in std::terminate
// instead of with its exit status.
struct SetUpThreadHolder {
  std::thread thread;
  ~SetUpThreadHolder() {
    if (thread.joinable()) thread.join();
  }
};

std::thread& SetUpThread() {
  static SetUpThreadHolder holder;
  return holder.thread;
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
  if (!SetUpThread().joinable()) return;
  SetUpThread().join();
  // The thread parsed the configuration in a malloc arena of its own, which keeps the
  // parser's freed memory resident (about 14 MB): give it back.
  malloc_trim(0);
}

}  // namespace platform
