#include "shell/SceneDescription.h"

#include "gas/Rounding.h"
#include "gas/ValueTexts.h"
#include "platform/Translation.h"

using platform::Format;
using platform::LocalNumber;
using platform::Tr;
using platform::TrPlural;

namespace {

std::string_view Role(bool variable) {
  // TRANSLATORS: after each quantity in the scene's description for screen readers.
  return variable ? Tr("scene description", "variable") : Tr("scene description", "constant");
}

}  // namespace

std::string DescribeScene(const GasState& gas, int moleculeCount, bool running, bool manualMode,
                          int tourStep, const Units& units) {
  // The values as the value texts give them, but always in full: the pressure text keeps
  // one decimal after a move of its own bar, which would read as a different pressure.
  const bool ownUnits = units == Units{};
  // In the lab's own units the sentence has always named them itself; in others the
  // temperature and the pressure bring theirs.
  const std::string temperature =
      ownUnits ? std::to_string(gas.temperature) : TemperatureValueText(gas.temperature, units);
  const std::string pressure =
      ownUnits ? LocalNumber(Fixed(gas.pressure, 0, 3))
               : Format(Tr("value text", "%1 %2"), {PressureNumber(gas.pressure, units.pressure),
                                                    std::string(PressureSymbol(units.pressure))});
  const std::string_view pattern =
      ownUnits
          // TRANSLATORS: the first sentence of the scene's description for screen
          // readers. %1 volume in litres, %3 amount in moles, %5 temperature in kelvin,
          // %7 pressure in atmospheres; %2, %4, %6 and %8 say "variable" or "constant"
          // for each.
          ? Tr("scene description",
               "Volume %1 litres (%2), amount %3 mol (%4), temperature %5 K (%6), "
               "pressure %7 atm (%8). ")
          // TRANSLATORS: the first sentence of the scene's description for screen readers
          // when the Data menu chose other units: %1 volume in litres, %3 amount in moles,
          // %5 the temperature with its unit or units ("298 K (25 °C)"), %7 the pressure
          // with its unit ("495.8 kPa"); %2, %4, %6 and %8 say "variable" or "constant".
          : Tr("scene description",
               "Volume %1 litres (%2), amount %3 mol (%4), temperature %5 (%6), pressure %7 "
               "(%8). ");
  std::string text =
      Format(pattern, {LocalNumber(Fixed(gas.volume, 0, 2)), Role(gas.volumeVariable),
                       LocalNumber(Fixed(gas.moles, 0, 3)), Role(gas.molesVariable), temperature,
                       Role(gas.temperatureVariable), pressure, Role(gas.pressureVariable)});
  text += Format(
      // TRANSLATORS: %1 is the number of molecules, from 0 to 50; give each of the
      // language's plural forms (Plural-Forms in the header). A form may leave %1 out
      // where it serves one number alone. Keep the space at the end.
      TrPlural("scene description", "1 molecule in the vessel. ", "%1 molecules in the vessel. ",
               static_cast<std::uint64_t>(moleculeCount)),
      {std::to_string(moleculeCount)});
  text += running ? Tr("scene description", "Animation running. ")
                  : Tr("scene description", "Animation stopped. ");
  if (manualMode) {
    text += Tr("scene description", "Manual mode.");
  } else {
    // TRANSLATORS: %1 is the step's number, from 1 to 6.
    const std::string_view pattern = Tr("scene description", "Guided tour, step %1 of 6.");
    text += Format(pattern, {std::to_string(tourStep)});
  }
  return text;
}
