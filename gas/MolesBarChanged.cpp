// The moles bar. The amount may be taken to nothing and brought back only while pressure
// is its partner: with temperature or volume as the partner the equation would divide by
// the amount, so those moves are refused.
#include <algorithm>

#include "gas/EquationOfState.h"
#include "gas/IdealGas.h"
#include "gas/ValueTexts.h"
#include "shell/LabWindow.h"

void LabWindow::MolesBarChanged() {
  const auto restoreBar = [this] { MolesBar->SetPosition(MolesPosition(Moles)); };
  if (!MolesVariable || !ManualMode) {
    restoreBar();
    return;
  }
  double moles = MolesFromPosition(MolesBar->GetPosition());
  const platform::Rect client = GetClientRect();

  if (PressureVariable) {
    const double pressure = PressureOf(moles, Temperature, Volume);
    if (pressure > kMaxPressure) {
      Pressure = kMaxPressure;
      moles = MolesOf(Pressure, Volume, Temperature);
      MolesBar->SetPosition(MolesPosition(moles));
    } else {
      Pressure = pressure;
    }
    WritePressure();
  }
  if (TemperatureVariable) {
    if (Moles == 0 || moles == 0) {
      restoreBar();
      return;
    }
    const std::int64_t temperature = TemperatureOf(Pressure, Volume, moles);
    if (temperature > kMaxTemperature || temperature < kMinTemperature) {
      Temperature =
          static_cast<std::int16_t>(std::clamp(temperature, kMinTemperature, kMaxTemperature));
      moles = MolesOf(Pressure, Volume, Temperature);
      MolesBar->SetPosition(MolesPosition(moles));
    } else {
      Temperature = static_cast<std::int16_t>(temperature);
    }
    WriteTemperature();
  }
  if (VolumeVariable) {
    if (Moles == 0 || moles == 0) {
      restoreBar();
      return;
    }
    const double volume = VolumeOf(moles, Temperature, Pressure);
    if (volume > kMaxVolume || volume < kMinVolume) {
      Volume = std::clamp(volume, kMinVolume, kMaxVolume);
      moles = MolesOf(Pressure, Volume, Temperature);
      MolesBar->SetPosition(MolesPosition(moles));
    } else {
      Volume = volume;
    }
    WriteVolumeWithPiston(client.bottom);
  }

  Moles = moles;
  MolesText->SetText(MolesValueText(Moles));
  CountMolecules();
  InvalidateRect(false);
}
