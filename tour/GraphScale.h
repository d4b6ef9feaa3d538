#pragma once
// Where the state graph puts a quantity: x in client pixels, or y as pixels above the axis
// line. Each axis is about 100 pixels long for the quantity's whole range, so the pixel
// formulas work on the real value and round once at the end.
#include "gas/IdealGas.h"
#include "gas/Rounding.h"
#include "scene/SceneLayout.h"

inline int MolesX(double moles) {
  return static_cast<int>(Round(kGraphOriginX + 500 * moles));
}
inline int VolumeX(double volume) {
  return static_cast<int>(Round(kGraphOriginX + 67 * (volume - kMinVolume)));
}
inline int VolumeY(double volume) {
  return static_cast<int>(Round(67 * (volume - kMinVolume)));
}
inline int TemperatureY(int temperature) {
  return static_cast<int>(Round((temperature - kMinTemperature) / 2.0));
}
inline int TemperatureX(int temperature) {
  return kGraphOriginX + TemperatureY(temperature);
}
inline int PressureY(double pressure) {
  return static_cast<int>(Round(100 * pressure / kMaxPressure));
}
