#pragma once
// PV = nRT solved for each quantity, and the bounds a quantity is held to when it follows
// another. Each solution is built from the products below and nothing else, so that every
// caller forms them in the same order (n R T, P V, n R, R T) and a value computed by the
// bars and by the tour agrees to the last digit. Change a formula here and nowhere else.
#include <cstdint>

#include "gas/EquationOfState.h"
#include "gas/Rounding.h"
#include "platform/Check.h"

namespace ideal_gas {

// n R, then times T: the left-to-right order of n R T.
constexpr double MolesTimesR(double moles) {
  return moles * kGasConstant;
}
constexpr double MolesRT(double moles, double temperature) {
  return MolesTimesR(moles) * temperature;
}
constexpr double RT(double temperature) {
  return kGasConstant * temperature;
}
constexpr double PV(double pressure, double volume) {
  return pressure * volume;
}

}  // namespace ideal_gas

// Nothing divides by zero: the volume and the temperature never come near it, and the
// handlers divide by the amount or the pressure only while there is gas.
constexpr double PressureOf(double moles, double temperature, double volume) {
  MOLVAP_CHECK(volume != 0);
  return ideal_gas::MolesRT(moles, temperature) / volume;
}
constexpr double VolumeOf(double moles, double temperature, double pressure) {
  MOLVAP_CHECK(pressure != 0);
  return ideal_gas::MolesRT(moles, temperature) / pressure;
}
constexpr double MolesOf(double pressure, double volume, double temperature) {
  MOLVAP_CHECK(temperature != 0);
  return ideal_gas::PV(pressure, volume) / ideal_gas::RT(temperature);
}
// Temperature is kept in whole kelvin. The result may lie far outside the bar's range (a
// small amount at a high pressure), so it is returned wide enough to compare in full.
inline std::int64_t TemperatureOf(double pressure, double volume, double moles) {
  MOLVAP_CHECK(moles != 0);
  return Round(ideal_gas::PV(pressure, volume) / ideal_gas::MolesTimesR(moles));
}

// Bounds on a quantity that follows the moved one. Pressure and amount have no lower
// bound: taking the amount to nothing takes the pressure with it.
constexpr double kMaxPressure = 15.0;
constexpr double kMaxMoles = 0.2;
constexpr double kMinVolume = 0.5;
constexpr double kMaxVolume = 2.0;
constexpr std::int64_t kMinTemperature = 200;
constexpr std::int64_t kMaxTemperature = 400;
