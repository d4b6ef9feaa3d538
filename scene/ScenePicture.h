#pragma once
// The parts of the lab's picture, each drawn from the values passed in: the paint hook and
// the tour's frames put them together in their own orders.
#include "gas/GasState.h"
#include "gas/Molecule.h"
#include "platform/DeviceContext.h"
#include "platform/Types.h"

// The size of the molecule glyph in the context's font; the animation keeps the molecules
// a glyph away from the walls.
platform::Size MeasureGlyph(platform::DeviceContext& dc);
// The vessel and piston pictures, the piston's underside `pistonHeight` pixels above the
// floor.
void DrawVessel(platform::DeviceContext& dc, const platform::Rect& client, int pistonHeight);
// Copies the piston picture of DrawVessel back over the part of `spoiled` that lies on it.
// A rectangle that misses the piston costs a comparison: the picture is not even loaded.
void RepairPiston(platform::DeviceContext& dc, const platform::Rect& client, int pistonHeight,
                  const platform::Rect& spoiled);
// The first `count` molecules; the others keep moving unseen.
void DrawMolecules(platform::DeviceContext& dc, const MoleculeArray& molecules, int count);
// The side walls, drawn again over molecules that overlap them.
void DrawWalls(platform::DeviceContext& dc, const platform::Rect& client);
// The names of the four quantities, and the markers that say which two of them vary.
void DrawLabels(platform::DeviceContext& dc);
void DrawMarkers(platform::DeviceContext& dc, const GasState& gas);
