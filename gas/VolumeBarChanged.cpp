// The volume bar. Volume is the moved quantity; exactly one of pressure, temperature and
// amount follows it, and when that one hits a bound the volume is cut back to match.
#include <algorithm>

#include "gas/EquationOfState.h"
#include "gas/IdealGas.h"
#include "gas/ValueTexts.h"
#include "shell/LabWindow.h"

void LabWindow::VolumeBarChanged() {
  if (!VolumeVariable || Moles == 0 || !ManualMode) {
    VolumeBar->SetPosition(VolumePosition(Volume));
    return;
  }
  double volume = VolumeFromPosition(VolumeBar->GetPosition());
  const platform::Rect client = GetClientRect();

  if (PressureVariable) {
    const double pressure = PressureOf(Moles, Temperature, volume);
    if (pressure > kMaxPressure) {
      Pressure = kMaxPressure;
      volume = VolumeOf(Moles, Temperature, Pressure);
      VolumeBar->SetPosition(VolumePosition(volume));
    } else {
      Pressure = pressure;
    }
    WritePressure();
  }
  if (TemperatureVariable) {
    const std::int64_t temperature = TemperatureOf(Pressure, volume, Moles);
    if (temperature > kMaxTemperature || temperature < kMinTemperature) {
      Temperature =
          static_cast<std::int16_t>(std::clamp(temperature, kMinTemperature, kMaxTemperature));
      volume = VolumeOf(Moles, Temperature, Pressure);
      VolumeBar->SetPosition(VolumePosition(volume));
    } else {
      Temperature = static_cast<std::int16_t>(temperature);
    }
    WriteTemperature();
  }
  if (MolesVariable) {
    const double moles = MolesOf(Pressure, volume, Temperature);
    if (moles > kMaxMoles) {
      Moles = kMaxMoles;
      volume = VolumeOf(Moles, Temperature, Pressure);
      VolumeBar->SetPosition(VolumePosition(volume));
    } else {
      Moles = moles;
    }
    WriteMoles();
    CountMolecules();
  }

  Volume = volume;
  VolumeText->SetText(VolumeValueText(Volume));
  MovePiston(client.bottom);
  PushMoleculesDown();
  InvalidateRect(false);
}
