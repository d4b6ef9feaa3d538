#include "shell/SceneDescription.h"

#include "gas/Rounding.h"
#include "shell/LabWindow.h"

namespace {

const char* Role(bool variable) {
  return variable ? " (variable)" : " (constant)";
}

}  // namespace

std::string DescribeScene(const LabWindow& window) {
  // The values as the value texts give them, but always in full: the pressure text keeps
  // one decimal after a move of its own bar, which would read as a different pressure.
  std::string text = "Volume " + Fixed(window.Volume, 0, 2) + " litres" +
                     Role(window.VolumeVariable) + ", amount " + Fixed(window.Moles, 0, 3) +
                     " mol" + Role(window.MolesVariable) + ", temperature " +
                     std::to_string(window.Temperature) + " K" + Role(window.TemperatureVariable) +
                     ", pressure " + Fixed(window.Pressure, 0, 3) + " atm" +
                     Role(window.PressureVariable) + ". ";
  text += window.MoleculeCount == 1 ? "1 molecule"
                                    : std::to_string(window.MoleculeCount) + " molecules";
  text += " in the vessel. ";
  text += window.Running ? "Animation running. " : "Animation stopped. ";
  if (window.ManualMode) {
    text += "Manual mode.";
  } else {
    text += "Guided tour, step " + std::to_string(window.TourStep) + " of 6.";
  }
  return text;
}
