#pragma once
// PV = nRT solved for each quantity, and the bounds a quantity is held to when it follows
// another. The products are formed in one fixed order (n R T, P V, n R) everywhere, so
// that a value computed by the bars and by the tour agrees to the last digit.
#include "gas/EquationOfState.h"
#include "gas/Rounding.h"

constexpr double PressureOf(double moles, double temperature, double volume) {
  return moles * kGasConstant * temperature / volume;
}
constexpr double VolumeOf(double moles, double temperature, double pressure) {
  return moles * kGasConstant * temperature / pressure;
}
constexpr double MolesOf(double pressure, double volume, double temperature) {
  return pressure * volume / (kGasConstant * temperature);
}
// Temperature is kept in whole kelvin. The result may lie far outside the bar's range (a
// small amount at a high pressure), so it is returned wide enough to compare in full.
inline long TemperatureOf(double pressure, double volume, double moles) {
  return Round(pressure * volume / (moles * kGasConstant));
}

// Bounds on a quantity that follows the moved one. Pressure and amount have no lower
// bound: taking the amount to nothing takes the pressure with it.
constexpr double kMaxPressure = 15.0;
constexpr double kMaxMoles = 0.2;
constexpr double kMinVolume = 0.5;
constexpr double kMaxVolume = 2.0;
constexpr long kMinTemperature = 200;
constexpr long kMaxTemperature = 400;
