#pragma once
// One molecule's step in an animation frame, drawn straight into the frame's context.
#include "animation/MoleculeGeometry.h"
#include "gas/Molecule.h"
#include "platform/DeviceContext.h"
#include "platform/Types.h"

namespace animation {

// What a frame's steps share: the context they draw into, the client rectangle the vessel
// outline and the piston are repaired in, the gas space the molecules bounce in, how many
// of them are shown, the temperature that bounds the speeds a collision draws, and the
// piston's height, which places the piston picture.
struct MoleculeFrame {
  platform::DeviceContext& dc;
  platform::Rect client;
  GasSpace space;
  int moleculeCount = 0;
  int temperature = 0;
  int pistonHeight = 0;
};

// Steps molecule `i` (1 to kMoleculeCapacity): moves it, turns it back at the bounds, lets
// it collide with the first shown molecule near it, redraws both and repairs the vessel
// outline and the piston. Gives the collision partner, or 0 for none.
int StepMolecule(const MoleculeFrame& frame, MoleculeArray& molecules, int i);

}  // namespace animation
