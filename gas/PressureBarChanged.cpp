// The pressure bar. Unlike the other handlers this one always sets its own bar at the end
// and writes its text with one decimal only.
#include <algorithm>

#include "gas/EquationOfState.h"
#include "gas/IdealGas.h"
#include "gas/ValueTexts.h"
#include "shell/LabWindow.h"

void LabWindow::PressureBarChanged() {
  const auto restoreBar = [this] { PressureBar->SetPosition(PressurePosition(Pressure)); };
  if (!PressureVariable || !ManualMode) {
    restoreBar();
    return;
  }
  // Without gas only the amount can follow the pressure.
  if (Moles == 0 && !MolesVariable) {
    restoreBar();
    return;
  }
  double pressure = PressureFromPosition(PressureBar->GetPosition());
  // No pressure means no gas, and the gas is taken out with the moles bar only.
  if (pressure == 0) {
    restoreBar();
    return;
  }
  const platform::Rect client = GetClientRect();

  if (VolumeVariable) {
    const double volume = VolumeOf(Moles, Temperature, pressure);
    if (volume > kMaxVolume || volume < kMinVolume) {
      Volume = std::clamp(volume, kMinVolume, kMaxVolume);
      pressure = PressureOf(Moles, Temperature, Volume);
      PressureBar->SetPosition(PressurePosition(pressure));
    } else {
      Volume = volume;
    }
    WriteVolumeWithPiston(client.bottom);
  }
  if (MolesVariable) {
    const double moles = MolesOf(pressure, Volume, Temperature);
    if (moles > kMaxMoles) {
      Moles = kMaxMoles;
      pressure = PressureOf(Moles, Temperature, Volume);
      PressureBar->SetPosition(PressurePosition(pressure));
    } else {
      Moles = moles;
    }
    WriteMoles();
    CountMolecules();
  }
  if (TemperatureVariable) {
    const std::int64_t temperature = TemperatureOf(pressure, Volume, Moles);
    if (temperature > kMaxTemperature || temperature < kMinTemperature) {
      Temperature =
          static_cast<std::int16_t>(std::clamp(temperature, kMinTemperature, kMaxTemperature));
      pressure = PressureOf(Moles, Temperature, Volume);
      PressureBar->SetPosition(PressurePosition(pressure));
    } else {
      Temperature = static_cast<std::int16_t>(temperature);
    }
    WriteTemperature();
  }

  Pressure = pressure;
  PressureBar->SetPosition(PressurePosition(Pressure));
  PressureText->SetText(PressureBarValueText(Pressure));
  InvalidateRect(false);
}
