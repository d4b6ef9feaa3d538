#include "gas/ValueTexts.h"

#include "gas/Rounding.h"

std::string VolumeValueText(double volume) {
  return Fixed(volume, 5, 2);
}

std::string MolesValueText(double moles) {
  return Fixed(moles, 5, 3);
}

std::string TemperatureValueText(int temperature) {
  return std::to_string(temperature) + " K";
}

std::string PressureValueText(double pressure) {
  return Fixed(pressure, 6, 3) + " atm";
}

std::string PressureBarValueText(double pressure) {
  return Fixed(pressure, 5, 1) + " atm";
}
