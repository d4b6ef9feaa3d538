#pragma once
// The worked examples and the refused moves of the four quantities' bars, as data: the
// window's tests act them out on the real bars, the gas model's tests hand them to the
// pure functions. No Qt and no window here.
#include <array>
#include <ostream>
#include <vector>

#include "gas/GasState.h"

using Bar = Quantity;

// One user action on a bar: the thumb dragged to `position` (one notification), or, for
// kRelease, the end of the scroll (the handler runs again on the same position).
constexpr int kRelease = -1;
struct Move {
  Bar bar;
  int position;
};

// Moving one variable quantity's bar makes the other follow by PV = nRT, within its
// bounds; past a bound the moved bar springs back. Every pair of variable quantities is
// covered, with and without a bound coming into play. The expected digits were worked out
// by hand from the equation with R = 0.0821.
struct Example {
  const char* name;
  int fill;               // moles bar position reached from the start, before the moves
  const char* variables;  // the pair chosen after filling
  std::vector<Move> moves;
  // After the moves:
  double volume, moles;
  int temperature;
  double pressure;
  std::array<int, 4> bars;  // volume, moles, temperature, pressure
  std::array<const char*, 4> texts;
  int moleculeCount, pistonHeight;
  bool newVelocities;
};

inline void PrintTo(const Example& e, std::ostream* os) {
  *os << e.name;
}

using B = Bar;
// clang-format off
inline const Example kExamples[] = {
    // name, fill, variables, moves,
    //   V, n, T, P, bars V n T P, texts V n T P,
    //   MoleculeCount, PistonHeight, new speeds
    {"MolesFillTheVesselFromTheStart", 0, "nP", {{B::Moles, 50}},
     0.5, 0.1, 298, 4.89316, {0, 50, 98, 49}, {" 0.50", "0.100", "298 K", " 4.893 atm"},
     25, 50, false},
    {"PressureBringsGasIn", 0, "nP", {{B::Pressure, 10}},
     0.5, 0.0204367, 298, 1.0, {0, 10, 98, 10}, {" 0.50", "0.020", "298 K", "  1.0 atm"},
     5, 50, false},
    {"MolesToNothingTakeThePressureWithThem", 50, "nP", {{B::Moles, 0}},
     0.5, 0.0, 298, 0.0, {0, 0, 98, 0}, {" 0.50", "0.000", "298 K", " 0.000 atm"},
     0, 50, false},
    // Refused at 0, the thumb goes back to the stored pressure's position; the release
    // then moves the pressure to exactly that position's value.
    {"PressureReleasedAfterRefusedZero", 50, "nP", {{B::Pressure, 0}, {B::Pressure, kRelease}},
     0.5, 0.1001398, 298, 4.9, {0, 50, 98, 49}, {" 0.50", "0.100", "298 K", "  4.9 atm"},
     25, 50, false},
    {"PressurePastTheMolesBoundSpringsBack", 50, "nP", {{B::Pressure, 100}},
     0.5, 0.2, 298, 9.78632, {0, 100, 98, 98}, {" 0.50", "0.200", "298 K", "  9.8 atm"},
     50, 50, false},
    {"PressureMovesTheVolume", 50, "PV", {{B::Pressure, 30}},
     0.8155267, 0.1, 298, 3.0, {32, 50, 98, 30}, {" 0.82", "0.100", "298 K", "  3.0 atm"},
     25, 82, false},
    {"PressurePastTheVolumeBoundSpringsBack", 50, "PV", {{B::Pressure, 30}, {B::Pressure, 150}},
     0.5, 0.1, 298, 4.89316, {0, 50, 98, 49}, {" 0.50", "0.100", "298 K", "  4.9 atm"},
     25, 50, false},
    {"PressureMovesTheTemperature", 40, "PT", {{B::Pressure, 50}},
     0.5, 0.08, 381, 5.0, {0, 40, 181, 50}, {" 0.50", "0.080", "381 K", "  5.0 atm"},
     20, 50, false},
    {"PressurePastTheTemperatureTopSpringsBack", 40, "PT", {{B::Pressure, 100}},
     0.5, 0.08, 400, 5.2544, {0, 40, 200, 53}, {" 0.50", "0.080", "400 K", "  5.3 atm"},
     20, 50, false},
    {"PressureBelowTheTemperatureFloorSpringsBack", 40, "PT", {{B::Pressure, 10}},
     0.5, 0.08, 200, 2.6272, {0, 40, 0, 26}, {" 0.50", "0.080", "200 K", "  2.6 atm"},
     20, 50, false},
    {"VolumeMovesThePressure", 50, "VP", {{B::Volume, 50}},
     1.0, 0.1, 298, 2.44658, {50, 50, 98, 24}, {" 1.00", "0.100", "298 K", " 2.447 atm"},
     25, 100, false},
    {"VolumeMovesTheTemperature", 40, "VT", {{B::Volume, 10}},
     0.6, 0.08, 358, 3.914528, {10, 40, 158, 39}, {" 0.60", "0.080", "358 K", " 3.915 atm"},
     20, 60, false},
    {"VolumePastTheTemperatureBoundSpringsBack", 50, "VT", {{B::Volume, 150}},
     0.6711409, 0.1, 400, 4.89316, {17, 50, 200, 49}, {" 0.67", "0.100", "400 K", " 4.893 atm"},
     25, 67, false},
    // The release runs the handler once more, now from the position it sprang back to.
    {"VolumeReleasedAfterSpringingBack", 50, "VT", {{B::Volume, 150}, {B::Volume, kRelease}},
     0.67, 0.1, 399, 4.89316, {17, 50, 199, 49}, {" 0.67", "0.100", "399 K", " 4.893 atm"},
     25, 67, false},
    {"VolumePastTheMolesBoundSpringsBack", 50, "Vn", {{B::Volume, 100}},
     1.0, 0.2, 298, 4.89316, {50, 100, 98, 49}, {" 1.00", "0.200", "298 K", " 4.893 atm"},
     50, 100, false},
    {"MolesMoveTheTemperature", 40, "nT", {{B::Moles, 50}},
     0.5, 0.1, 238, 3.914528, {0, 50, 38, 39}, {" 0.50", "0.100", "238 K", " 3.915 atm"},
     25, 50, false},
    {"MolesPastTheTemperatureBoundSpringBack", 40, "nT", {{B::Moles, 20}},
     0.5, 0.0596, 400, 3.914528, {0, 30, 200, 39}, {" 0.50", "0.060", "400 K", " 3.915 atm"},
     15, 50, false},
    {"MolesMoveTheVolume", 40, "nV", {{B::Moles, 60}},
     0.75, 0.12, 298, 3.914528, {25, 60, 98, 39}, {" 0.75", "0.120", "298 K", " 3.915 atm"},
     30, 75, false},
    {"MolesPastTheVolumeBoundSpringBack", 40, "nV", {{B::Moles, 20}},
     0.5, 0.08, 298, 3.914528, {0, 40, 98, 39}, {" 0.50", "0.080", "298 K", " 3.915 atm"},
     20, 50, false},
    {"TemperatureMovesThePressure", 40, "TP", {{B::Temperature, 150}},
     0.5, 0.08, 350, 4.5976, {0, 40, 150, 46}, {" 0.50", "0.080", "350 K", " 4.598 atm"},
     20, 50, true},
    {"TemperatureMovesTheVolume", 40, "TV", {{B::Temperature, 200}},
     0.6711409, 0.08, 400, 3.914528, {17, 40, 200, 39}, {" 0.67", "0.080", "400 K", " 3.915 atm"},
     20, 67, true},
    {"TemperaturePastTheVolumeBoundSpringsBack", 40, "TV", {{B::Temperature, 0}},
     0.5, 0.08, 298, 3.914528, {0, 40, 98, 39}, {" 0.50", "0.080", "298 K", " 3.915 atm"},
     20, 50, true},
    {"TemperatureMovesTheMoles", 40, "Tn", {{B::Temperature, 0}},
     0.5, 0.1192, 200, 3.914528, {0, 60, 0, 39}, {" 0.50", "0.119", "200 K", " 3.915 atm"},
     30, 50, true},
    {"TemperaturePastTheMolesBoundSpringsBack", 80, "Tn", {{B::Temperature, 0}},
     0.5, 0.2, 238, 7.829056, {0, 100, 38, 78}, {" 0.50", "0.200", "238 K", " 7.829 atm"},
     50, 50, true},
};
// clang-format on

// A move that is not allowed puts the thumb back where the stored value says and changes
// nothing else.
struct Guard {
  const char* name;
  int fill;               // moles bar position reached from the start
  const char* variables;  // the pair chosen after filling
  bool manual;
  Move move;
  // The release runs the handler again where the thumb was put back. When the refusal
  // was about the position, that is an ordinary move from there, checked elsewhere.
  bool releaseRefusedToo = true;
};

inline void PrintTo(const Guard& g, std::ostream* os) {
  *os << g.name;
}

inline const Guard kGuards[] = {
    {"ConstantVolume", 50, "nP", true, {B::Volume, 30}},
    {"ConstantMoles", 50, "VP", true, {B::Moles, 80}},
    {"ConstantTemperature", 50, "nP", true, {B::Temperature, 150}},
    {"ConstantPressure", 50, "VT", true, {B::Pressure, 100}},
    {"VolumeWithoutGas", 0, "VT", true, {B::Volume, 30}},
    {"TemperatureWithoutGas", 0, "VT", true, {B::Temperature, 150}},
    {"TemperatureWithoutGasAtStart", 0, "nP", true, {B::Temperature, 150}},
    {"PressureWithoutGasWhenMolesAreConstant", 0, "PV", true, {B::Pressure, 30}},
    {"PressureToZero", 50, "nP", true, {B::Pressure, 0}, false},
    {"MolesIntoEmptyVesselBesideTemperature", 0, "nT", true, {B::Moles, 30}},
    {"MolesToZeroBesideTemperature", 50, "nT", true, {B::Moles, 0}},
    {"MolesIntoEmptyVesselBesideVolume", 0, "nV", true, {B::Moles, 30}},
    {"MolesToZeroBesideVolume", 50, "nV", true, {B::Moles, 0}},
    {"VolumeInAutomaticMode", 50, "VP", false, {B::Volume, 30}},
    {"MolesInAutomaticMode", 50, "nP", false, {B::Moles, 80}},
    {"TemperatureInAutomaticMode", 50, "TP", false, {B::Temperature, 150}},
    {"PressureInAutomaticMode", 50, "nP", false, {B::Pressure, 100}},
};
