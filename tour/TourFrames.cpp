// The two kinds of frame a tour step draws straight into the window, each ending with the
// state graph and the frame's pacing. There is no off-screen buffer: a tour frame repaints
// the scene in place, and the vessel picture covers the molecules of the frame before.
#include "platform/DeviceContext.h"
#include "scene/KineticEnergyPanel.h"
#include "scene/ScenePicture.h"
#include "shell/LabWindow.h"
#include "tour/FramePacing.h"
#include "tour/StateGraph.h"

using namespace platform;

void LabWindow::DrawFillingFrame(DeviceContext& dc) {
  const double start = TourFrameStart();
  dc.SetBkMode(TRANSPARENT);
  // While the vessel fills, the molecules stand still, so drawing them over what is there
  // only adds the newly counted ones.
  DrawMolecules(dc, Molecules, MoleculeCount);
  const Rect client = GetClientRect();
  dc.SetTextColor(RGB(0, 0, 0));
  DrawWalls(dc, client);
  DrawLabels(dc);
  DrawStateGraph(dc, Gas(), client.bottom);
  FinishTourFrame(*this, start);
}

void LabWindow::DrawTourFrame(DeviceContext& dc) {
  const double start = TourFrameStart();
  dc.SetBkMode(TRANSPARENT);
  const Rect client = GetClientRect();
  DrawKineticEnergyPanel(dc, client, Temperature);
  MeasureGlyph(dc);
  DrawVessel(dc, client, PistonHeight);
  DrawMolecules(dc, Molecules, MoleculeCount);
  dc.SetTextColor(RGB(0, 0, 0));
  DrawWalls(dc, client);
  DrawLabels(dc);
  DrawStateGraph(dc, Gas(), client.bottom);
  FinishTourFrame(*this, start);
}
