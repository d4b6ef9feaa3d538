#pragma once
// The arithmetic of one molecule step, free of drawing: the move with its look-ahead
// bounce, nearness, the rebound angles of a colliding pair and the signs they give.
//
// Positions are unsigned 16-bit and velocities signed 16-bit, as the molecule record has
// always held them. Sums that decide a bounce are compared in int; values written back
// wrap as 16-bit values do, computed in int and converted, so no step is undefined.
#include <cstdint>

#include "gas/Molecule.h"

namespace animation {

inline std::uint16_t WrapPosition(int value) {
  return static_cast<std::uint16_t>(value);
}
inline std::int16_t WrapVelocity(int value) {
  return static_cast<std::int16_t>(value);
}

// Where a molecule's glyph may go: its top-left corner stays within left..right - glyph
// width and top..bottom - glyph height, looking one step ahead.
struct GasSpace {
  int left = 0;
  int right = 0;
  int top = 0;
  int bottom = 0;
  int glyphWidth = 0;
  int glyphHeight = 0;
};

// Moves `m` by its velocity. On each axis where one more step would cross a bound, the
// velocity is reversed and the move is replaced by its mirror image about the old
// position. Returns true when the molecule bounced on either axis.
bool MoveAndBounce(Molecule& m, const GasSpace& space);

// The glyph corners are at most 2 pixels apart on each axis.
bool AreNear(const Molecule& a, const Molecule& b);

// The speed bound after a collision: magnitudes are drawn from 1..N-1 with
// N = Round(T / 100 + T / 50). Never less than 2, so that drawing always ends.
int CollisionSpeedBound(int temperature);

// Rebound angles (radians) of a molecule `mover` that meets `partner`, from their present
// positions and velocities.
struct ReboundAngles {
  double alpha = 0;    // the line between the two against the horizontal, 0..pi/2
  double partner = 0;  // theta of the partner
  double mover = 0;    // theta of the mover
};
ReboundAngles ComputeReboundAngles(const Molecule& mover, const Molecule& partner);

// The pair leaves by the simple rule when the partner's angle is exactly pi/2 or exactly
// the mover's; exact comparison of the computed reals is intended.
bool IsTie(const ReboundAngles& angles);

// Gives the fresh magnitudes in `m` their signs: the horizontal motion reverses; the
// vertical motion reverses when `theta` lies in 0..pi/2 and keeps its sense otherwise. A
// component that was 0 comes out positive.
void SetReboundSigns(Molecule& m, std::int16_t oldDX, std::int16_t oldDY, double theta);

}  // namespace animation
