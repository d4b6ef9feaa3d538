#include "tour/FramePacing.h"

#include "gas/Rounding.h"
#include "platform/Clock.h"
#include "tour/TourHost.h"

double TourFrameStart() {
  return platform::CurrentClock().Now();
}

void FinishTourFrame(TourHost& host, double start) {
  // The frame goes to the screen first, so the wait shows it rather than hides it.
  host.ShowNow();
  platform::Clock& clock = platform::CurrentClock();
  // A monotonic clock: a frame that straddles midnight must not wait for a day.
  // WaitUntil may come back early, so the elapsed time is read again each round.
  while (Round((clock.Now() - start) * 100) < 10) {
    clock.WaitUntil(start + kTourFrameSeconds);
  }
}
