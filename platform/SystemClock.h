#pragma once
// The machine's own clock, as each window-system implementation provides it: its waits
// keep that system's windows painted.
#include "platform/Clock.h"

namespace platform {

Clock& SystemClock();

}  // namespace platform
