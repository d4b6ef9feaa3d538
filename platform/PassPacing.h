#pragma once
// Idle passes in virtual time, for both pumps: pass k of a run falls due k passes' time
// after the run's origin, so that everything counted in passes keeps the same pace on
// every machine. The pump asks how many passes are due, runs them, and reports them back;
// between batches it sleeps, each implementation in its own way.
//
// Nothing here sleeps or reads a window system: the clock is the one given, so a fake
// clock drives it in tests exactly as the machine's drives it in the program.
#include "platform/Application.h"
#include "platform/Clock.h"

namespace platform {

class PassPacing {
 public:
  // After a stall (a long handler, a modal loop, a tab the browser slowed) at most this
  // many overdue passes beyond the one the pump meant to wake for are made up: enough to
  // cover a resting sleep, too few to be a burst.
  static constexpr long kMostPassesCaughtUp = static_cast<long>(48e-3 / kIdlePassSeconds);
  // When the idle hook cannot say which pass shows something, the pump comes back this
  // soon; while the passes bring no messages it may rest this long instead.
  static constexpr double kBatchSeconds = 4e-3;
  static constexpr double kRestingSeconds = 40e-3;

  explicit PassPacing(Clock& clock) : clock_(&clock) {}

  // Starts counting due passes from now (after a rest, nothing is owed for it).
  void Restart();
  bool Started() const { return started_; }
  // The passes due by now that have not been run; starts counting if nothing has yet.
  // Passes missed in a stall beyond the bound are dropped, except those up to the one the
  // pump awaited: a pump that slept for a far-off visible pass runs every pass to it.
  long Due();
  void Ran(long passes) { ran_ += passes; }
  long long PassesRun() const { return ran_; }
  // Seconds from now until the pass `passes` after the last one run falls due (negative
  // when it is overdue; 0 before the first Restart).
  double SecondsUntil(long passes) const;
  // The pump sleeps for the pass `passes` from now: when it wakes, that pass and all
  // before it are due, however late the wake-up.
  void Await(long passes) { awaited_ = ran_ + passes; }

 private:
  Clock* clock_;
  bool started_ = false;
  double origin_ = 0;
  long long ran_ = 0;
  long long awaited_ = 0;
};

}  // namespace platform
