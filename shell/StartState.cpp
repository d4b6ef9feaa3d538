// The start-up state, which the return to manual mode brings back. The quantities are set
// when the window is constructed; the piston and the molecules wait for the client area,
// which exists only from set-up on.
#include "gas/ThermalVelocity.h"
#include "platform/Random.h"
#include "scene/SceneLayout.h"
#include "shell/LabWindow.h"

using namespace platform;

void LabWindow::SetStartQuantities() {
  Volume = 0.5;
  Moles = 0;
  CountMolecules();
  Temperature = 298;
  Pressure = 0;
  MolesVariable = true;
  PressureVariable = true;
  VolumeVariable = false;
  TemperatureVariable = false;
  Running = false;
}

void LabWindow::SetStartScene(const SceneLayout& layout) {
  MovePiston(layout.bottom);
  PlaceMolecules(layout);
  VesselLeft = static_cast<std::int16_t>(layout.half);
  VesselRight = static_cast<std::int16_t>(layout.vesselRight);
  VesselBottom = static_cast<std::int16_t>(layout.vesselBottom);
  gasSpaceLaidOut_ = true;
}

void LabWindow::PlaceMolecules(const SceneLayout& layout) {
  const Rect& band = layout.moleculeStart;
  for (int i = 1; i <= kMoleculeCapacity; ++i) {
    Molecule& molecule = Molecules[i];
    DrawStartingVelocity(molecule, Temperature);
    // Coordinates are unsigned 16-bit, as the molecule record has always stored them; a
    // window too low for the vessel wraps them out of sight rather than failing.
    molecule.X = static_cast<std::uint16_t>(Random(band.Width()) + band.left);
    molecule.Y = static_cast<std::uint16_t>(Random(band.Height()) + band.top);
  }
}
