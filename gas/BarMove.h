#pragma once
// What a user's move of one quantity's bar does to the gas: either the state that follows
// by PV = nRT, or a spring-back that leaves everything as it was. The window only carries
// the outcome to its bars, texts and scene.
#include <array>

#include "gas/GasState.h"

struct BarMove {
  // Refused: the bar goes back to the position of the stored value, nothing else changes,
  // and `after` equals the state before.
  bool springsBack = false;
  GasState after;
};

// The thumb of `moved`'s bar has reached `position`. When the quantity that follows would
// pass one of its bounds it stops at the bound, and the moved quantity is worked out again
// from it, so the moved bar ends at BarPosition(after, moved) rather than at `position`.
// Moves outside manual mode are the caller's to refuse.
BarMove MoveBar(const GasState& before, Quantity moved, int position);

// The same for a move that its caller has laid out to stay within every bound, as the
// tour's are: neither refused nor cut back (checked), so only the state that follows.
GasState MoveWithinBounds(const GasState& before, Quantity moved, int position);

// The other three quantities in the order a move of `moved` works them out; the variable
// ones among them are the ones that follow, and are written in this order.
std::array<Quantity, 3> FollowOrder(Quantity moved);
