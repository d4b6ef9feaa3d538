// The vessel and piston pictures and the side walls drawn over them.
#include <algorithm>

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
    const Rect picture = layout.PistonPicture(pistonHeight);
    dc.BitBlt(picture.left, picture.top, picture.Width(), picture.Height(), piston);
  }
}

void RepairPiston(DeviceContext& dc, const Rect& client, int pistonHeight, const Rect& spoiled) {
  const Rect picture = SceneLayout(client).PistonPicture(pistonHeight);
  if (!picture.Meets(spoiled)) return;
  const Bitmap piston = LoadBitmap(resources::kPiston);
  if (piston.IsNull()) return;
  const int left = std::max(picture.left, spoiled.left);
  const int top = std::max(picture.top, spoiled.top);
  const int right = std::min(picture.right, spoiled.right);
  const int bottom = std::min(picture.bottom, spoiled.bottom);
  dc.BitBlt(left, top, right - left, bottom - top, piston, left - picture.left, top - picture.top);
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
