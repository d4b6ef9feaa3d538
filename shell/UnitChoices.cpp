// The Data menu: the units the lab writes its numbers in, chosen there or by a link, and
// kept for the next start on this computer.
#include <string>
#include <string_view>

#include "platform/Dialogs.h"
#include "platform/Preferences.h"
#include "platform/Translation.h"
#include "resources/CommandIds.h"
#include "shell/LabWindow.h"
#include "shell/ViewPreferences.h"

using namespace platform;

namespace {

constexpr std::string_view kUnitsKey = "units";

int PressureCommand(PressureUnit unit) {
  switch (unit) {
    case PressureUnit::KPa:
      return CM_PRESSURE_KPA;
    case PressureUnit::Bar:
      return CM_PRESSURE_BAR;
    case PressureUnit::MmHg:
      return CM_PRESSURE_MMHG;
    case PressureUnit::Atm:
      break;
  }
  return CM_PRESSURE_ATM;
}

}  // namespace

void LabWindow::TakeStoredUnits() {
  const auto kept = ReadPreferences();
  if (!kept) return;
  const std::string text = PreferenceValue(*kept, kUnitsKey);
  if (const auto units = ReadUnits(text)) lab.units = *units;
}

void LabWindow::TakeUnitsFromLink(std::string_view text) {
  if (text.empty()) return;
  if (const auto units = ReadUnits(text)) {
    // A link sets the units for this visit; the computer's own choice stays as it was.
    UseUnits(*units, false);
    return;
  }
  UseUnits(Units{}, false);
  unitsRefused_ = std::string(text);
}

void LabWindow::TellUnitsRefused() {
  if (unitsRefused_.empty()) return;
  MessageBox(this,
             Format(Tr("units",
                       // TRANSLATORS: said when a link (?units=) or the command line
                       // (--units) names units Molvap does not know; %1 is what it named.
                       // Keep "atm", "kPa", "bar", "mmHg", "K" and "C" as they are.
                       "\"%1\" are no units Molvap knows: give the pressure's (atm, kPa, bar or "
                       "mmHg), a comma, then C for Celsius beside kelvin or K for kelvin alone, "
                       "as in kPa,C. The lab shows atm and K."),
                    {unitsRefused_}),
             // TRANSLATORS: the caption of that box.
             Tr("units", "Units Not Known"), MB_OK | MB_ICONEXCLAMATION);
  unitsRefused_.clear();
}

void LabWindow::UseUnits(const Units& units, bool keep) {
  lab.units = units;
  for (int command : {CM_PRESSURE_ATM, CM_PRESSURE_KPA, CM_PRESSURE_BAR, CM_PRESSURE_MMHG}) {
    CheckMenuItem(command, command == PressureCommand(units.pressure) ? MF_CHECKED : MF_UNCHECKED);
  }
  CheckMenuItem(CM_CELSIUS, units.celsius ? MF_CHECKED : MF_UNCHECKED);
  NameBars();
  ShowValueText(Quantity::Temperature);
  ShowValueText(Quantity::Pressure);
  if (TableWin) TableWin->UnitsChanged();
  if (GraphWin) GraphWin->UnitsChanged();
  if (keep) {
    const std::string kept = ReadPreferences().value_or(std::string());
    WritePreferences(WithPreference(kept, kUnitsKey, UnitsText(units)));
  }
  SetAccessibleDescription(DescribeScene());
}

void LabWindow::ChooseUnits(int command) {
  Units units = lab.units;
  switch (command) {
    case CM_PRESSURE_ATM:
      units.pressure = PressureUnit::Atm;
      break;
    case CM_PRESSURE_KPA:
      units.pressure = PressureUnit::KPa;
      break;
    case CM_PRESSURE_BAR:
      units.pressure = PressureUnit::Bar;
      break;
    case CM_PRESSURE_MMHG:
      units.pressure = PressureUnit::MmHg;
      break;
    case CM_CELSIUS:
      units.celsius = !units.celsius;
      break;
    default:
      return;
  }
  UseUnits(units, true);
}

void LabWindow::NameBars() {
  VolumeBar->SetAccessibleName(Tr("screen reader", "Volume in litres"));
  MolesBar->SetAccessibleName(Tr("screen reader", "Amount of gas in moles"));
  TemperatureBar->SetAccessibleName(
      lab.units.celsius
          // TRANSLATORS: the temperature bar's name for screen readers when the Data menu
          // shows degrees Celsius beside the kelvin.
          ? Tr("screen reader", "Temperature in kelvin, with degrees Celsius")
          : Tr("screen reader", "Temperature in kelvin"));
  std::string_view pressure;
  switch (lab.units.pressure) {
    case PressureUnit::KPa:
      // TRANSLATORS: the pressure bar's name for screen readers in the unit the Data menu
      // chose.
      pressure = Tr("screen reader", "Pressure in kilopascals");
      break;
    case PressureUnit::Bar:
      pressure = Tr("screen reader", "Pressure in bar");
      break;
    case PressureUnit::MmHg:
      pressure = Tr("screen reader", "Pressure in millimetres of mercury");
      break;
    case PressureUnit::Atm:
      pressure = Tr("screen reader", "Pressure in atmospheres");
      break;
  }
  PressureBar->SetAccessibleName(pressure);
}
