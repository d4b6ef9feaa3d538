// The vessel and piston pictures and the side walls drawn over them.
#include "platform/Bitmap.h"
#include "resources/ResourceNames.h"
#include "scene/SceneLayout.h"
#include "scene/ScenePicture.h"
#include "scene/SceneStyle.h"

using namespace platform;

void DrawVessel(DeviceContext& dc, const Rect& client, int pistonHeight) {
  const SceneLayout layout(client);
  // Loaded for each paint and dropped after it; the platform shares the decoded image.
  const Bitmap beaker = LoadBitmap(resources::kBeaker);
  const Bitmap piston = LoadBitmap(resources::kPiston);
  // The beaker covers the molecules and the piston of the previous paint, so a repaint
  // without erasing leaves no trace of them.
  if (!beaker.IsNull()) {
    dc.BitBlt(layout.half, layout.vesselPictureTop, scene::kVesselWidth,
              scene::kVesselPictureHeight, beaker);
  }
  // The piston's lower edge stands pistonHeight pixels above the floor line bottom - 10.
  if (!piston.IsNull()) {
    dc.BitBlt(layout.half, layout.PistonPictureTop(pistonHeight), scene::kVesselWidth,
              scene::kPistonPictureHeight, piston);
  }
}

void DrawWalls(DeviceContext& dc, const Rect& client) {
  dc.SetTextColor(scene::kBlack);
  const SceneLayout layout(client);
  const int half = layout.half;
  const int vtop = layout.vesselPictureTop;
  const int right = layout.rightWall;
  // The molecules' glyphs may overlap the walls of the picture; the walls go back on top,
  // from under the rim down to just above the floor.
  dc.MoveTo(half, vtop + 40);
  dc.LineTo(half, vtop + 235);
  dc.MoveTo(right, vtop + 40);
  dc.LineTo(right, vtop + 235);
}
