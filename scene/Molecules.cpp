// The molecules and the glyph they are drawn with.
#include "scene/ScenePicture.h"
#include "scene/SceneStyle.h"

using namespace platform;

Size MeasureGlyph(DeviceContext& dc) {
  return dc.GetTextExtent(scene::kMoleculeGlyph);
}

void DrawMolecules(DeviceContext& dc, const MoleculeArray& molecules, int count) {
  dc.SetTextColor(scene::kMoleculeBlue);
  // Molecules past the count keep moving unseen; they appear where they are when the
  // count grows.
  for (int i = 1; i <= kMoleculeCapacity; ++i) {
    if (i <= count) dc.TextOut(molecules[i].X, molecules[i].Y, scene::kMoleculeGlyph);
  }
}
