// The temperature bar. Only here do the molecules change speed: a temperature that merely
// follows another bar leaves them as they are.
#include <algorithm>

#include "gas/EquationOfState.h"
#include "gas/IdealGas.h"
#include "gas/ValueTexts.h"
#include "shell/LabWindow.h"

void LabWindow::TemperatureBarChanged() {
  if (!TemperatureVariable || Moles == 0 || !ManualMode) {
    TemperatureBar->SetPosition(TemperaturePosition(Temperature));
    return;
  }
  long temperature = TemperatureFromPosition(TemperatureBar->GetPosition());
  const platform::Rect client = GetClientRect();

  if (PressureVariable) {
    const double pressure = PressureOf(Moles, static_cast<double>(temperature), Volume);
    if (pressure > kMaxPressure) {
      Pressure = kMaxPressure;
      temperature = TemperatureOf(Pressure, Volume, Moles);
      TemperatureBar->SetPosition(TemperaturePosition(static_cast<int>(temperature)));
    } else {
      Pressure = pressure;
    }
    WritePressure();
  }
  if (VolumeVariable) {
    const double volume = VolumeOf(Moles, static_cast<double>(temperature), Pressure);
    if (volume > kMaxVolume || volume < kMinVolume) {
      Volume = std::clamp(volume, kMinVolume, kMaxVolume);
      temperature = TemperatureOf(Pressure, Volume, Moles);
      TemperatureBar->SetPosition(TemperaturePosition(static_cast<int>(temperature)));
    } else {
      Volume = volume;
    }
    WriteVolumeWithPiston(client.bottom);
  }
  if (MolesVariable) {
    const double moles = MolesOf(Pressure, Volume, static_cast<double>(temperature));
    if (moles > kMaxMoles) {
      Moles = kMaxMoles;
      temperature = TemperatureOf(Pressure, Volume, Moles);
      TemperatureBar->SetPosition(TemperaturePosition(static_cast<int>(temperature)));
    } else {
      Moles = moles;
    }
    WriteMoles();
    CountMolecules();
  }

  Temperature = static_cast<std::int16_t>(temperature);
  NewVelocities();
  TemperatureText->SetText(TemperatureValueText(Temperature));
  InvalidateRect(false);
}
