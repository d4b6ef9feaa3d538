#include "lab/LabRules.h"

#include "gas/EquationOfState.h"
#include "gas/ThermalVelocity.h"
#include "platform/Random.h"
#include "scene/SceneLayout.h"

void SetStartQuantities(Lab& lab) {
  lab.gas = GasState{};
  lab.LastMoved.reset();
  CountMolecules(lab);
}

void SetStartScene(Lab& lab, const SceneLayout& layout) {
  MovePiston(lab, layout.bottom);
  PlaceMolecules(lab, layout);
  lab.VesselLeft = static_cast<std::int16_t>(layout.half);
  lab.VesselRight = static_cast<std::int16_t>(layout.vesselRight);
  lab.VesselBottom = static_cast<std::int16_t>(layout.vesselBottom);
  lab.GasSpaceLaidOut = true;
}

void PlaceMolecules(Lab& lab, const SceneLayout& layout) {
  const platform::Rect& band = layout.moleculeStart;
  for (int i = 1; i <= kMoleculeCapacity; ++i) {
    Molecule& molecule = lab.Molecules[i];
    DrawStartingVelocity(molecule, lab.gas.temperature);
    // Coordinates are unsigned 16-bit, as the molecule record has always stored them; a
    // window too low for the vessel wraps them out of sight rather than failing.
    molecule.X = static_cast<std::uint16_t>(platform::Random(band.Width()) + band.left);
    molecule.Y = static_cast<std::uint16_t>(platform::Random(band.Height()) + band.top);
  }
}

void MoveGasSpace(Lab& lab, const SceneLayout& layout) {
  const int dx = layout.half - lab.VesselLeft;
  const int dy = layout.vesselBottom - lab.VesselBottom;
  lab.VesselLeft = static_cast<std::int16_t>(layout.half);
  lab.VesselRight = static_cast<std::int16_t>(layout.vesselRight);
  lab.VesselBottom = static_cast<std::int16_t>(layout.vesselBottom);
  MovePiston(lab, layout.bottom);
  // A plain translation: the step's bounds, its look-ahead and the collisions depend only
  // on where the molecules stand against the gas space and each other, so every molecule
  // goes on exactly as it would have in the old place. The coordinates are unsigned 16-bit
  // as set-up makes them; a window too low for the vessel wraps them out of sight, and a
  // taller one brings them back by the same modular sum.
  for (int i = 1; i <= kMoleculeCapacity; ++i) {
    Molecule& molecule = lab.Molecules[i];
    molecule.X = static_cast<std::uint16_t>(molecule.X + dx);
    molecule.Y = static_cast<std::uint16_t>(molecule.Y + dy);
  }
}

void CountMolecules(Lab& lab) {
  lab.MoleculeCount = static_cast<std::int16_t>(MoleculeCountFor(lab.gas.moles));
}

void MovePiston(Lab& lab, int clientBottom) {
  lab.PistonHeight = static_cast<std::int16_t>(PistonHeightFor(lab.gas.volume));
  lab.VesselTop =
      static_cast<std::int16_t>(SceneLayout::VesselTopFor(clientBottom, lab.PistonHeight));
}

void PushMoleculesDown(Lab& lab) {
  // In a window too low for the vessel the piston's underside lies above the client
  // area; there is no place to push the molecules to then.
  if (lab.VesselTop < 0) return;
  for (int i = 1; i <= kMoleculeCapacity; ++i) {
    // Y is unsigned: a molecule that has wrapped past the top counts as far below.
    Molecule& molecule = lab.Molecules[i];
    if (static_cast<int>(molecule.Y) < lab.VesselTop) {
      molecule.Y = static_cast<std::uint16_t>(lab.VesselTop);
    }
  }
}

void NewVelocities(Lab& lab) {
  for (int i = 1; i <= kMoleculeCapacity; ++i)
    DrawThermalVelocity(lab.Molecules[i], lab.gas.temperature);
}
