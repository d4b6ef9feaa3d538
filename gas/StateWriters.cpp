// What follows a change of a quantity: its bar and text, the piston, the molecules.
#include "gas/EquationOfState.h"
#include "gas/ThermalVelocity.h"
#include "gas/ValueTexts.h"
#include "scene/SceneLayout.h"
#include "shell/LabWindow.h"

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
