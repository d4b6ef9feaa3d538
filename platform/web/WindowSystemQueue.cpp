#include "platform/WindowSystemQueue.h"

namespace platform {

// A modal box on the page holds the program in a single call, so nothing is dispatched
// while it is open: posted messages simply wait in the program's own queue.
bool HandToWindowSystem(Window&, unsigned) {
  return false;
}

}  // namespace platform
