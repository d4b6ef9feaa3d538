// The window's side of the four quantities: it hands a bar move to the gas model and
// carries the outcome to the bars, the value texts, the piston and the molecules.
#include "gas/BarMove.h"
#include "gas/EquationOfState.h"
#include "gas/ThermalVelocity.h"
#include "gas/ValueTexts.h"
#include "shell/VariablesDialog.h"
#include "scene/SceneLayout.h"
#include "shell/LabWindow.h"

GasState LabWindow::Gas() const {
  return {Volume,         Moles,         Temperature,         Pressure,
          VolumeVariable, MolesVariable, TemperatureVariable, PressureVariable};
}

void LabWindow::SetGas(const GasState& gas) {
  Volume = gas.volume;
  Moles = gas.moles;
  Temperature = gas.temperature;
  Pressure = gas.pressure;
  VolumeVariable = gas.volumeVariable;
  MolesVariable = gas.molesVariable;
  TemperatureVariable = gas.temperatureVariable;
  PressureVariable = gas.pressureVariable;
}

platform::ScrollBar& LabWindow::BarOf(Quantity q) {
  switch (q) {
    case Quantity::Volume:
      return *VolumeBar;
    case Quantity::Moles:
      return *MolesBar;
    case Quantity::Temperature:
      return *TemperatureBar;
    case Quantity::Pressure:
      return *PressureBar;
  }
  return *VolumeBar;
}

void LabWindow::BarMoved(Quantity moved) {
  platform::ScrollBar& bar = BarOf(moved);
  const GasState before = Gas();
  // In automatic mode the tour owns the quantities: every user move springs back.
  const BarMove move =
      ManualMode ? MoveBar(before, moved, bar.GetPosition()) : BarMove{true, before};
  // Back to the stored value on a refusal, to the worked-out value when a follower
  // stopped at its bound, and otherwise already there.
  bar.SetPosition(BarPosition(move.after, moved));
  if (move.springsBack) return;

  SetGas(move.after);
  const int clientBottom = GetClientRect().bottom;
  for (Quantity follower : FollowOrder(moved)) {
    if (!move.after.IsVariable(follower)) continue;
    switch (follower) {
      case Quantity::Volume:
        WriteVolumeWithPiston(clientBottom);
        break;
      case Quantity::Moles:
        WriteMoles();
        CountMolecules();
        break;
      case Quantity::Temperature:
        // A temperature that merely follows another bar leaves the speeds as they are.
        WriteTemperature();
        break;
      case Quantity::Pressure:
        WritePressure();
        break;
    }
  }
  switch (moved) {
    case Quantity::Volume:
      VolumeText->SetText(VolumeValueText(Volume));
      MovePiston(clientBottom);
      PushMoleculesDown();
      break;
    case Quantity::Moles:
      MolesText->SetText(MolesValueText(Moles));
      CountMolecules();
      break;
    case Quantity::Temperature:
      NewVelocities();
      TemperatureText->SetText(TemperatureValueText(Temperature));
      break;
    case Quantity::Pressure:
      // The pressure bar's own move is the one place the pressure shows one decimal.
      PressureText->SetText(PressureBarValueText(Pressure));
      break;
  }
  InvalidateRect(false);
}

void LabWindow::ChangeVariables() {
  if (!ManualMode) return;
  GasState gas = Gas();
  if (!ChooseVariables(*this, gas)) return;
  SetGas(gas);
  InvalidateRect(false);
}

void LabWindow::WriteVolume() {
  VolumeBar->SetPosition(VolumePosition(Volume));
  VolumeText->SetText(VolumeValueText(Volume));
}

void LabWindow::WriteMoles() {
  MolesBar->SetPosition(MolesPosition(Moles));
  MolesText->SetText(MolesValueText(Moles));
}

void LabWindow::WriteTemperature() {
  TemperatureBar->SetPosition(TemperaturePosition(Temperature));
  TemperatureText->SetText(TemperatureValueText(Temperature));
}

void LabWindow::WritePressure() {
  PressureBar->SetPosition(PressurePosition(Pressure));
  PressureText->SetText(PressureValueText(Pressure));
}

void LabWindow::CountMolecules() {
  MoleculeCount = static_cast<std::int16_t>(MoleculeCountFor(Moles));
}

void LabWindow::MovePiston(int clientBottom) {
  PistonHeight = static_cast<std::int16_t>(PistonHeightFor(Volume));
  VesselTop = static_cast<std::int16_t>(SceneLayout::VesselTopFor(clientBottom, PistonHeight));
}

void LabWindow::PushMoleculesDown() {
  // In a window too low for the vessel the piston's underside lies above the client
  // area; there is no place to push the molecules to then.
  if (VesselTop < 0) return;
  for (int i = 1; i <= kMoleculeCapacity; ++i) {
    // Y is unsigned: a molecule that has wrapped past the top counts as far below.
    Molecule& molecule = Molecules[i];
    if (static_cast<int>(molecule.Y) < VesselTop) {
      molecule.Y = static_cast<std::uint16_t>(VesselTop);
    }
  }
}

void LabWindow::NewVelocities() {
  for (int i = 1; i <= kMoleculeCapacity; ++i) DrawThermalVelocity(Molecules[i], Temperature);
}

void LabWindow::WriteVolumeWithPiston(int clientBottom) {
  WriteVolume();
  MovePiston(clientBottom);
  PushMoleculesDown();
}
