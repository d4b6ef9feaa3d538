// The main window's new size. The scene stands on the bottom edge and the middle of the
// client area, so a resize moves the vessel; the gas space, which the molecules bounce in,
// must move with it, or they go on flying where the vessel used to be.
#include "scene/SceneLayout.h"
#include "shell/LabWindow.h"

void LabWindow::OnSize() {
  if (!gasSpaceLaidOut_) return;
  MoveGasSpace(SceneLayout(GetClientRect()));
}

void LabWindow::MoveGasSpace(const SceneLayout& layout) {
  const int dx = layout.half - VesselLeft;
  const int dy = layout.vesselBottom - VesselBottom;
  VesselLeft = static_cast<std::int16_t>(layout.half);
  VesselRight = static_cast<std::int16_t>(layout.vesselRight);
  VesselBottom = static_cast<std::int16_t>(layout.vesselBottom);
  MovePiston(layout.bottom);
  // A plain translation: the step's bounds, its look-ahead and the collisions depend only
  // on where the molecules stand against the gas space and each other, so every molecule
  // goes on exactly as it would have in the old place. The coordinates are unsigned 16-bit
  // as set-up makes them; a window too low for the vessel wraps them out of sight, and a
  // taller one brings them back by the same modular sum.
  for (int i = 1; i <= kMoleculeCapacity; ++i) {
    Molecule& molecule = Molecules[i];
    molecule.X = static_cast<std::uint16_t>(molecule.X + dx);
    molecule.Y = static_cast<std::uint16_t>(molecule.Y + dy);
  }
}
