#include "animation/MoleculeGeometry.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "gas/Rounding.h"

namespace animation {

namespace {

constexpr double kRightAngle = std::numbers::pi / 2;

// One axis of MoveAndBounce; `position` and `velocity` are the record's fields.
bool BounceAxis(std::uint16_t& position, std::int16_t& velocity, int low, int high) {
  const int ahead = position + velocity;
  if (ahead > high || ahead < low) {
    velocity = WrapVelocity(-velocity);
    position = WrapPosition(position + 2 * velocity);
    return true;
  }
  return false;
}

// The direction of a velocity against the horizontal, 0..pi/2.
double Heading(std::int16_t dx, std::int16_t dy) {
  if (dx == 0) return kRightAngle;
  return std::atan(std::abs(static_cast<double>(dy)) / std::abs(static_cast<double>(dx)));
}

bool SameSign(double a, double b) {
  return (a < 0 && b < 0) || (a > 0 && b > 0);
}

}  // namespace

bool MoveAndBounce(Molecule& m, const GasSpace& space) {
  m.X = WrapPosition(m.X + m.DX);
  m.Y = WrapPosition(m.Y + m.DY);
  const bool horizontal = BounceAxis(m.X, m.DX, space.left, space.right - space.glyphWidth);
  const bool vertical = BounceAxis(m.Y, m.DY, space.top, space.bottom - space.glyphHeight);
  return horizontal || vertical;
}

bool AreNear(const Molecule& a, const Molecule& b) {
  return std::abs(b.X - a.X) < 3 && std::abs(b.Y - a.Y) < 3;
}

int CollisionSpeedBound(int temperature) {
  const long n = Round(temperature / 100.0 + temperature / 50.0);
  return static_cast<int>(std::clamp(n, 2L, 32767L));
}

ReboundAngles ComputeReboundAngles(const Molecule& mover, const Molecule& partner) {
  const int dx = partner.X - mover.X;
  const int dy = partner.Y - mover.Y;
  ReboundAngles angles;
  angles.alpha =
      dx == 0 ? kRightAngle
              : std::atan(std::abs(static_cast<double>(dy)) / std::abs(static_cast<double>(dx)));
  const double betaPartner = Heading(partner.DX, partner.DY);
  const double betaMover = Heading(mover.DX, mover.DY);

  if (dx == 0 || partner.DX == 0 || mover.DX == 0) {
    angles.partner = 2 * angles.alpha - betaPartner;
    angles.mover = 2 * angles.alpha - betaMover;
    return angles;
  }
  const double slope = static_cast<double>(dy) / dx;
  const auto theta = [&](const Molecule& k, double beta) {
    const double velocitySlope = static_cast<double>(k.DY) / k.DX;
    return SameSign(slope, velocitySlope) ? 2 * angles.alpha - beta : 2 * beta - angles.alpha;
  };
  angles.partner = theta(partner, betaPartner);
  angles.mover = theta(mover, betaMover);
  return angles;
}

bool IsTie(const ReboundAngles& angles) {
  return angles.partner == kRightAngle || angles.partner == angles.mover;
}

void SetReboundSigns(Molecule& m, std::int16_t oldDX, std::int16_t oldDY, double theta) {
  if (oldDX > 0) m.DX = WrapVelocity(-m.DX);
  if (theta >= 0 && theta <= kRightAngle) {
    if (oldDY > 0) m.DY = WrapVelocity(-m.DY);
  } else if (oldDY < 0) {
    m.DY = WrapVelocity(-m.DY);
  }
}

}  // namespace animation
