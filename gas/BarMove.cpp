// Every value is formed by the solutions of gas/IdealGas.h from the working state, which
// holds the moved quantity's new value beside the stored others; the bars and the tour
// therefore agree to the last digit.
#include "gas/BarMove.h"

#include <algorithm>
#include <cstdint>

#include "gas/EquationOfState.h"
#include "gas/IdealGas.h"
#include "platform/Check.h"

namespace {

// Works out follower `f` from the other three. False when it stopped at one of its bounds.
bool Follow(GasState& s, Quantity f) {
  switch (f) {
    case Quantity::Volume: {
      const double volume = VolumeOf(s.moles, s.temperature, s.pressure);
      s.volume = std::clamp(volume, kMinVolume, kMaxVolume);
      return s.volume == volume;
    }
    case Quantity::Moles: {
      const double moles = MolesOf(s.pressure, s.volume, s.temperature);
      s.moles = std::min(moles, kMaxMoles);
      return s.moles == moles;
    }
    case Quantity::Temperature: {
      // Compared in full before it is narrowed: a far-out result must not wrap into range.
      const std::int64_t temperature = TemperatureOf(s.pressure, s.volume, s.moles);
      const std::int64_t held = std::clamp(temperature, kMinTemperature, kMaxTemperature);
      s.temperature = static_cast<std::int16_t>(held);
      return held == temperature;
    }
    case Quantity::Pressure: {
      const double pressure = PressureOf(s.moles, s.temperature, s.volume);
      s.pressure = std::min(pressure, kMaxPressure);
      return s.pressure == pressure;
    }
  }
  return true;
}

// The moved quantity worked out again once its follower has stopped at a bound. With a
// temperature rounded to whole kelvin this may land a little past the moved bar's own end
// (0.2 mol and a bit, say); the bar then shows its end.
void SolveAgain(GasState& s, Quantity moved) {
  switch (moved) {
    case Quantity::Volume:
      s.volume = VolumeOf(s.moles, s.temperature, s.pressure);
      break;
    case Quantity::Moles:
      s.moles = MolesOf(s.pressure, s.volume, s.temperature);
      break;
    case Quantity::Temperature:
      s.temperature = static_cast<std::int16_t>(TemperatureOf(s.pressure, s.volume, s.moles));
      break;
    case Quantity::Pressure:
      s.pressure = PressureOf(s.moles, s.temperature, s.volume);
      break;
  }
}

// The moved quantity's value at a bar position, in the working state.
void SetFromPosition(GasState& s, Quantity moved, int position) {
  switch (moved) {
    case Quantity::Volume:
      s.volume = VolumeFromPosition(position);
      break;
    case Quantity::Moles:
      s.moles = MolesFromPosition(position);
      break;
    case Quantity::Temperature:
      s.temperature = static_cast<std::int16_t>(TemperatureFromPosition(position));
      break;
    case Quantity::Pressure:
      s.pressure = PressureFromPosition(position);
      break;
  }
}

// Refusals decided before anything is worked out.
bool RefusedOutright(const GasState& s, Quantity moved) {
  if (!s.IsVariable(moved)) return true;
  switch (moved) {
    case Quantity::Volume:
    case Quantity::Temperature:
      // Without gas neither a volume nor a temperature means anything to the equation.
      return s.moles == 0;
    case Quantity::Pressure:
      // Without gas only the amount can follow the pressure.
      return s.moles == 0 && !s.molesVariable;
    case Quantity::Moles:
      return false;
  }
  return false;
}

}  // namespace

std::array<Quantity, 3> FollowOrder(Quantity moved) {
  using enum Quantity;
  switch (moved) {
    case Volume:
      return {Pressure, Temperature, Moles};
    case Moles:
      return {Pressure, Temperature, Volume};
    case Temperature:
      return {Pressure, Volume, Moles};
    case Pressure:
      return {Volume, Moles, Temperature};
  }
  return {Pressure, Temperature, Moles};
}

BarMove MoveBar(const GasState& before, Quantity moved, int position) {
  const BarMove refused{true, before};
  if (RefusedOutright(before, moved)) return refused;

  GasState s = before;
  SetFromPosition(s, moved, position);
  // No pressure means no gas, and the gas is taken out with the moles bar only.
  if (moved == Quantity::Pressure && s.pressure == 0) return refused;

  for (Quantity follower : FollowOrder(moved)) {
    if (!s.IsVariable(follower)) continue;
    // The amount may be taken to nothing and brought back only while pressure is its
    // partner: a temperature or a volume worked out from it would divide by nothing.
    if (moved == Quantity::Moles && follower != Quantity::Pressure &&
        (before.moles == 0 || s.moles == 0)) {
      return refused;
    }
    if (!Follow(s, follower)) SolveAgain(s, moved);
  }
  return {false, s};
}

GasState MoveWithinBounds(const GasState& before, Quantity moved, int position) {
  const BarMove move = MoveBar(before, moved, position);
  MOLVAP_CHECK(!move.springsBack, "a scripted move was refused");
  MOLVAP_CHECK(BarPosition(move.after, moved) == position, "a scripted move was cut back");
  return move.after;
}
