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

std::string TemperatureValueText(int temperature) {
  // TRANSLATORS: a temperature in kelvin as the value text under its bar shows it; %1 is
  // the number. Keep the unit's symbol K.
  return Format(Tr("value text", "%1 K"), {std::to_string(temperature)});
}

std::string PressureValueText(double pressure) {
  // TRANSLATORS: a pressure in atmospheres under its bar; %1 is the number, already
  // padded to its width.
  return Format(Tr("value text", "%1 atm"), {LocalNumber(Fixed(pressure, 6, 3))});
}

std::string PressureBarValueText(double pressure) {
  return Format(Tr("value text", "%1 atm"), {LocalNumber(Fixed(pressure, 5, 1))});
}
