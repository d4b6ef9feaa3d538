#include "shell/SceneDescription.h"

#include "gas/Rounding.h"

namespace {

const char* Role(bool variable) {
  return variable ? " (variable)" : " (constant)";
}

}  // namespace

std::string DescribeScene(const GasState& gas, int moleculeCount, bool running, bool manualMode,
                          int tourStep) {
  // The values as the value texts give them, but always in full: the pressure text keeps
  // one decimal after a move of its own bar, which would read as a different pressure.
  std::string text = "Volume " + Fixed(gas.volume, 0, 2) + " litres" + Role(gas.volumeVariable) +
                     ", amount " + Fixed(gas.moles, 0, 3) + " mol" + Role(gas.molesVariable) +
                     ", temperature " + std::to_string(gas.temperature) + " K" +
                     Role(gas.temperatureVariable) + ", pressure " + Fixed(gas.pressure, 0, 3) +
                     " atm" + Role(gas.pressureVariable) + ". ";
  text += moleculeCount == 1 ? "1 molecule" : std::to_string(moleculeCount) + " molecules";
  text += " in the vessel. ";
  text += running ? "Animation running. " : "Animation stopped. ";
  if (manualMode) {
    text += "Manual mode.";
  } else {
    text += "Guided tour, step " + std::to_string(tourStep) + " of 6.";
  }
  return text;
}
