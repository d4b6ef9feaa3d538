// The paint hook: the whole scene, drawn from the state every time, whatever part of the
// window asked for it.
#include "scene/KineticEnergyPanel.h"
#include "scene/SceneStyle.h"
#include "shell/LabWindow.h"

using namespace platform;

void LabWindow::Paint(DeviceContext& dc) {
  const Rect client = GetClientRect();
  dc.SetBkMode(TRANSPARENT);
  MeasureGlyph(dc);
  DrawKineticEnergyPanel(dc, client, Temperature);
  DrawVessel(dc, client);
  DrawMolecules(dc);
  DrawWalls(dc, client);
  DrawLabels(dc);
  DrawMarkers(dc);
  // Every change of state ends in a paint, so the spoken picture follows it from here.
  SpeakScene();
}

void LabWindow::MeasureGlyph(DeviceContext& dc) {
  const Size extent = dc.GetTextExtent(scene::kMoleculeGlyph);
  GlyphWidth = static_cast<std::int16_t>(extent.cx);
  GlyphHeight = static_cast<std::int16_t>(extent.cy);
}

void LabWindow::DrawMolecules(DeviceContext& dc) {
  dc.SetTextColor(scene::kMoleculeBlue);
  // Molecules past the count keep moving unseen; they appear where they are when the
  // count grows.
  for (int i = 1; i <= kMoleculeCapacity; ++i) {
    if (i <= MoleculeCount) dc.TextOut(Molecules[i].X, Molecules[i].Y, scene::kMoleculeGlyph);
  }
}
