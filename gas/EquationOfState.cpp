#include "gas/EquationOfState.h"

#include "gas/Rounding.h"

int VolumePosition(double volume) {
  return static_cast<int>(Round((volume - 0.5) * 100));
}

int MolesPosition(double moles) {
  return static_cast<int>(Round(moles * 500));
}

int TemperaturePosition(int temperature) {
  return temperature - 200;
}

int PressurePosition(double pressure) {
  return static_cast<int>(Round(pressure * 10));
}

int PistonHeightFor(double volume) {
  return static_cast<int>(Round(volume * 100));
}

int MoleculeCountFor(double moles) {
  return static_cast<int>(Round(moles * 50 / 0.2));
}
