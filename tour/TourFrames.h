#pragma once
// The two kinds of frame a tour step draws straight into the window, each ending with the
// state graph and the frame's pacing.
#include "gas/GasState.h"
#include "gas/Molecule.h"
#include "platform/DeviceContext.h"
#include "platform/Types.h"
#include "tour/TourHost.h"

// What a tour frame shows.
struct TourPicture {
  platform::Rect client;
  GasState gas;
  int pistonHeight = 0;
  const MoleculeArray& molecules;
  int moleculeCount = 0;
};

// While the vessel fills: the newly counted molecules over what is there, the walls, the
// labels and the graph. `host` shows the frame, which is then paced.
void DrawFillingFrame(TourHost& host, platform::DeviceContext& dc, const TourPicture& picture);
// The whole scene over the frame before, without erasing. Gives the molecule glyph's size,
// measured as the paint hook measures it.
platform::Size DrawTourFrame(TourHost& host, platform::DeviceContext& dc,
                             const TourPicture& picture);
