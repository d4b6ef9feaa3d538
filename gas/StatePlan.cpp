// The planner builds each route by acting it out on the bars as it goes, so a route is
// only ever offered once MoveBar itself has shown that it gets there without a refusal.
//
// An amount on the moles bar's grid is simply set with that bar. Any other amount the lab
// can show came from the follow rule: with the pressure and the temperature held, the
// amount follows the volume (n = n1 V2/V1); with the pressure and the volume held, it
// follows the temperature inversely (n = n1 T1/T2); with the pressure bar moved, it is PV/RT.
// Once the amount is right, the volume and the temperature can still be taken anywhere
// with the pressure following, which leaves the amount alone: so a follow move need not
// end at the target's volume or temperature.
#include "gas/StatePlan.h"

#include <algorithm>
#include <string>

#include "gas/BarMove.h"
#include "gas/EquationOfState.h"
#include "gas/Rounding.h"

namespace {

constexpr int kLastVolume = 150;
constexpr int kLastMoles = 100;
constexpr int kLastTemperature = 200;
constexpr int kLastPressure = 150;

// What the lab shows of a state, in the digits its value texts use.
struct Shown {
  std::string volume, moles;
  int temperature;
  bool operator==(const Shown&) const = default;
};
Shown ShownOf(const GasState& s) {
  return {Fixed(s.volume, 0, 2), Fixed(s.moles, 0, 3), s.temperature};
}

// A shown value counted in units of its last digit: "0.123" is 123.
int InLastPlace(const std::string& text) {
  long long units = 0;
  for (char c : text) {
    if (c >= '0' && c <= '9') units = std::min(units * 10 + (c - '0'), 1'000'000LL);
  }
  return static_cast<int>(text.starts_with('-') ? -units : units);
}

// A route acted out move by move from the start state. A move that would leave its bar
// where it is is left out; one that is refused or cut back spoils the route.
class Route {
 public:
  void Move(Quantity moved, Quantity partner, int position) {
    if (!ok_ || BarPosition(state_, moved) == position) return;
    const GasState before = WithVariables(state_, moved, partner);
    const BarMove move = MoveBar(before, moved, position);
    ok_ = !move.springsBack && BarPosition(move.after, moved) == position;
    state_ = move.after;
    moves_.push_back({moved, partner, position});
  }
  bool Reaches(const Shown& target) const { return ok_ && ShownOf(state_) == target; }
  const std::vector<PlannedMove>& Moves() const { return moves_; }

 private:
  GasState state_;
  bool ok_ = true;
  std::vector<PlannedMove> moves_;
};

using enum Quantity;

struct Target {
  Shown shown;
  int volume;       // bar position
  int temperature;  // bar position
  double moles;     // as shown, to 0.001
};

// Fill with `fill` on the moles bar, then set the volume and the temperature with the
// pressure following.
Route Prepared(int fill, int volume, int temperature) {
  Route route;
  route.Move(Moles, Pressure, fill);
  route.Move(Volume, Pressure, volume);
  route.Move(Temperature, Pressure, temperature);
  return route;
}

// Last, the volume and the temperature go to the target's with the amount held.
std::optional<std::vector<PlannedMove>> Finished(Route route, const Target& t) {
  route.Move(Volume, Pressure, t.volume);
  route.Move(Temperature, Pressure, t.temperature);
  if (!route.Reaches(t.shown)) return std::nullopt;
  return route.Moves();
}

std::optional<std::vector<PlannedMove>> OnTheGrid(const Target& t, int molesPosition) {
  const bool elsewhere = t.volume != 0 || TemperatureFromPosition(t.temperature) != 298;
  // An empty vessel's volume and temperature bars do not move: some gas goes in first.
  const int fill = molesPosition == 0 && elsewhere ? 1 : molesPosition;
  Route route = Prepared(fill, t.volume, t.temperature);
  route.Move(Moles, Pressure, molesPosition);
  if (!route.Reaches(t.shown)) return std::nullopt;
  return route.Moves();
}

// The positions around `position` that rounding may have moved the answer to.
template <typename Try>
std::optional<std::vector<PlannedMove>> Around(double position, int last, Try attempt) {
  const int centre = static_cast<int>(Round(position));
  for (int p : {centre, centre - 1, centre + 1}) {
    if (p < 0 || p > last) continue;
    if (auto moves = attempt(p)) return moves;
  }
  return std::nullopt;
}

// The amount follows the volume bar from `from` to `to`; `to` is given, `from` is solved.
std::optional<std::vector<PlannedMove>> ByVolume(const Target& t, int to) {
  for (int fill = 1; fill <= kLastMoles; ++fill) {
    const double from = MolesFromPosition(fill) * VolumeFromPosition(to) / t.moles;
    auto moves = Around(VolumePosition(from), kLastVolume, [&](int p) {
      Route route = Prepared(fill, p, t.temperature);
      route.Move(Volume, Moles, to);
      return Finished(route, t);
    });
    if (moves) return moves;
  }
  return std::nullopt;
}

// The amount follows the temperature bar inversely from `from` to `to`.
std::optional<std::vector<PlannedMove>> ByTemperature(const Target& t, int to) {
  for (int fill = 1; fill <= kLastMoles; ++fill) {
    const double from = t.moles * TemperatureFromPosition(to) / MolesFromPosition(fill);
    auto moves =
        Around(TemperaturePosition(static_cast<int>(Round(from))), kLastTemperature, [&](int p) {
          Route route = Prepared(fill, t.volume, p);
          route.Move(Temperature, Moles, to);
          return Finished(route, t);
        });
    if (moves) return moves;
  }
  return std::nullopt;
}

// The amount follows the pressure bar at the target's volume and temperature.
std::optional<std::vector<PlannedMove>> ByPressure(const Target& t) {
  const double pressure = t.moles * kGasConstant * TemperatureFromPosition(t.temperature) /
                          VolumeFromPosition(t.volume);
  return Around(pressure * 10, kLastPressure,
                [&](int p) -> std::optional<std::vector<PlannedMove>> {
                  if (p == 0) return std::nullopt;
                  Route route = Prepared(1, t.volume, t.temperature);
                  route.Move(Pressure, Moles, p);
                  return Finished(route, t);
                });
}

std::optional<std::vector<PlannedMove>> OffTheGrid(const Target& t) {
  // The shortest routes first: those whose follow move ends where the target is.
  if (auto moves = ByVolume(t, t.volume)) return moves;
  if (auto moves = ByTemperature(t, t.temperature)) return moves;
  if (auto moves = ByPressure(t)) return moves;
  for (int to = 0; to <= kLastVolume; ++to) {
    if (to == t.volume) continue;
    if (auto moves = ByVolume(t, to)) return moves;
  }
  for (int to = 0; to <= kLastTemperature; ++to) {
    if (to == t.temperature) continue;
    if (auto moves = ByTemperature(t, to)) return moves;
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::vector<PlannedMove>> PlanMoves(const GasState& target) {
  // Everything is taken from the digits the lab shows, so that the planner aims at what
  // the user sees even when a value lies exactly between two of them.
  const Shown shown = ShownOf(target);
  const int volume = InLastPlace(shown.volume) - 50;
  const int thousandths = InLastPlace(shown.moles);
  const int temperature = TemperaturePosition(target.temperature);
  // Outside the bars' ranges nothing is reachable; the search below would not find it
  // either, but would take its time about it.
  if (volume < 0 || volume > kLastVolume || thousandths < 0 || thousandths > 2 * kLastMoles ||
      temperature < 0 || temperature > kLastTemperature) {
    return std::nullopt;
  }
  const Target t{shown, volume, temperature, thousandths / 1000.0};
  if (thousandths % 2 == 0) return OnTheGrid(t, thousandths / 2);
  return OffTheGrid(t);
}

GasState ApplyMoves(GasState start, const std::vector<PlannedMove>& moves) {
  for (const PlannedMove& move : moves) {
    start =
        MoveBar(WithVariables(start, move.moved, move.partner), move.moved, move.position).after;
  }
  return start;
}
