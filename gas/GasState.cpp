#include "gas/GasState.h"

#include "gas/EquationOfState.h"

bool GasState::IsVariable(Quantity q) const {
  switch (q) {
    case Quantity::Volume:
      return volumeVariable;
    case Quantity::Moles:
      return molesVariable;
    case Quantity::Temperature:
      return temperatureVariable;
    case Quantity::Pressure:
      return pressureVariable;
  }
  return false;
}

GasState WithVariables(GasState gas, Quantity a, Quantity b) {
  const auto varies = [&](Quantity q) { return q == a || q == b; };
  gas.volumeVariable = varies(Quantity::Volume);
  gas.molesVariable = varies(Quantity::Moles);
  gas.temperatureVariable = varies(Quantity::Temperature);
  gas.pressureVariable = varies(Quantity::Pressure);
  return gas;
}

int BarPosition(const GasState& state, Quantity q) {
  switch (q) {
    case Quantity::Volume:
      return VolumePosition(state.volume);
    case Quantity::Moles:
      return MolesPosition(state.moles);
    case Quantity::Temperature:
      return TemperaturePosition(state.temperature);
    case Quantity::Pressure:
      return PressurePosition(state.pressure);
  }
  return 0;
}
