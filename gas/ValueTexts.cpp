#include "gas/ValueTexts.h"

#include "gas/Rounding.h"
#include "platform/Translation.h"

using platform::Format;
using platform::LocalNumber;
using platform::Tr;

// The widths count characters, the decimal separator included, whichever it is.
std::string VolumeValueText(double volume) {
  return LocalNumber(Fixed(volume, 5, 2));
}

std::string MolesValueText(double moles) {
  return LocalNumber(Fixed(moles, 5, 3));
}

std::string TemperatureValueText(int temperature, const Units& units) {
  if (units.celsius) {
    return Format(
        // TRANSLATORS: a temperature in kelvin with the same temperature in whole degrees
        // Celsius beside it, as the value text under its bar shows it when Celsius is chosen
        // in the Data menu; %1 is the kelvin, %2 the degrees Celsius (may be negative). Keep
        // the symbols K and °C.
        Tr("value text", "%1 K (%2 °C)"),
        {std::to_string(temperature), std::to_string(CelsiusOf(temperature))});
  }
  // TRANSLATORS: a temperature in kelvin as the value text under its bar shows it; %1 is
  // the number. Keep the unit's symbol K.
  return Format(Tr("value text", "%1 K"), {std::to_string(temperature)});
}

namespace {

// A pressure in a unit other than atm, padded to the width its largest value takes.
std::string OtherPressureText(double pressure, PressureUnit unit) {
  const int decimals = PressureDecimals(unit);
  const std::string number =
      LocalNumber(Fixed(RoundedTo(PressureIn(pressure, unit), decimals), 6, decimals));
  return Format(
      // TRANSLATORS: a pressure under its bar in a unit chosen in the Data menu; %1 is the
      // number, already padded, %2 the unit's symbol (kPa, bar or mmHg), which stays as it is.
      Tr("value text", "%1 %2"), {number, std::string(PressureSymbol(unit))});
}

}  // namespace

std::string PressureValueText(double pressure, const Units& units) {
  if (units.pressure != PressureUnit::Atm) return OtherPressureText(pressure, units.pressure);
  // TRANSLATORS: a pressure in atmospheres under its bar; %1 is the number, already
  // padded to its width.
  return Format(Tr("value text", "%1 atm"), {LocalNumber(Fixed(pressure, 6, 3))});
}

std::string PressureBarValueText(double pressure, const Units& units) {
  if (units.pressure != PressureUnit::Atm) return OtherPressureText(pressure, units.pressure);
  return Format(Tr("value text", "%1 atm"), {LocalNumber(Fixed(pressure, 5, 1))});
}

std::string PressureNumber(double pressure, PressureUnit unit) {
  const int decimals = PressureDecimals(unit);
  return LocalNumber(Fixed(RoundedTo(PressureIn(pressure, unit), decimals), 0, decimals));
}
