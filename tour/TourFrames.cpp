// There is no off-screen buffer: a tour frame repaints the scene in place, and the vessel
// picture covers the molecules of the frame before.
#include "tour/TourFrames.h"

#include "scene/KineticEnergyPanel.h"
#include "scene/ScenePicture.h"
#include "tour/FramePacing.h"
#include "tour/StateGraph.h"

using namespace platform;

void DrawFillingFrame(TourHost& host, DeviceContext& dc, const TourPicture& picture) {
  const double start = TourFrameStart();
  dc.SetBkMode(TRANSPARENT);
  // While the vessel fills, the molecules stand still, so drawing them over what is there
  // only adds the newly counted ones.
  DrawMolecules(dc, picture.molecules, picture.moleculeCount);
  dc.SetTextColor(RGB(0, 0, 0));
  DrawWalls(dc, picture.client);
  DrawLabels(dc);
  DrawStateGraph(dc, picture.gas, picture.client.bottom);
  FinishTourFrame(host, start);
}

Size DrawTourFrame(TourHost& host, DeviceContext& dc, const TourPicture& picture) {
  const double start = TourFrameStart();
  dc.SetBkMode(TRANSPARENT);
  DrawKineticEnergyPanel(dc, picture.client, picture.gas.temperature);
  const Size glyph = MeasureGlyph(dc);
  DrawVessel(dc, picture.client, picture.pistonHeight);
  DrawMolecules(dc, picture.molecules, picture.moleculeCount);
  dc.SetTextColor(RGB(0, 0, 0));
  DrawWalls(dc, picture.client);
  DrawLabels(dc);
  DrawStateGraph(dc, picture.gas, picture.client.bottom);
  FinishTourFrame(host, start);
  return glyph;
}
