#pragma once
// How a user would set the lab to a given volume, amount and temperature with the bars
// alone, starting from the start-up state: which two quantities to make variable and
// which bar to move where, one move after another. Every move goes through the bars'
// rules (MoveBar), so the bounds and the follow rule hold on the way and at the end, and
// pressure follows from the equation.
#include <optional>
#include <vector>

#include "gas/GasState.h"

struct PlannedMove {
  Quantity moved;    // the bar that moves
  Quantity partner;  // the other variable quantity, which follows
  int position;      // where the moved bar is put
};

// The moves that reach `target`'s volume, amount and temperature (as the lab shows them:
// V to 0.01, n to 0.001, T whole), or nothing when the bars cannot reach that state.
// The target's variable flags are not a move: the caller sets them last.
std::optional<std::vector<PlannedMove>> PlanMoves(const GasState& target);

// The state the moves give from `start`, as the bars would leave it (the tests' and the
// planner's own check).
GasState ApplyMoves(GasState start, const std::vector<PlannedMove>& moves);
