#include "scene/SceneLayout.h"

#include "scene/SceneStyle.h"

namespace {

// Heights above the client area's bottom edge.
constexpr int kFloorRise = 10;            // the floor line of the gas space
constexpr int kPistonUndersideRise = 13;  // the piston's underside, less PistonHeight
constexpr int kPistonPictureRise = 60;    // the piston picture's top, less PistonHeight
constexpr int kMoleculeStartRise = 35;    // the top of the start-up band
constexpr int kMoleculeStartHeight = 5;
// The start-up band leaves 5 pixels free at the vessel's left side and is 185 wide.
constexpr int kMoleculeStartInset = 5;
constexpr int kMoleculeStartWidth = 185;
constexpr int kPanelRight = 120;  // (width + 120) div 2: the vessel's left side plus 60
constexpr int kPanelDrop = 150;
constexpr int kGraphOriginRise = 45;
constexpr int kGraphSquare = 200;

}  // namespace

SceneLayout::SceneLayout(const platform::Rect& client)
    : bottom(client.bottom),
      half(client.Width() / 2),
      vesselRight(half + scene::kVesselWidth),
      vesselBottom(client.bottom - kFloorRise),
      vesselPictureTop(client.bottom - scene::kVesselPictureRise),
      rightWall(half + scene::kVesselWidth - 1),
      moleculeStart{half + kMoleculeStartInset, client.bottom - kMoleculeStartRise,
                    half + kMoleculeStartInset + kMoleculeStartWidth,
                    client.bottom - kMoleculeStartRise + kMoleculeStartHeight},
      panel{(client.Width() + kPanelRight) / 2, client.top + kPanelDrop},
      graphSquare{client.left, client.bottom - kGraphSquare, client.left + kGraphSquare,
                  client.bottom} {}

int SceneLayout::VesselTopFor(int clientBottom, int pistonHeight) {
  return clientBottom - kPistonUndersideRise - pistonHeight;
}

GraphOrigin SceneLayout::GraphOriginFor(int clientBottom) {
  return {kGraphOriginX, clientBottom - kGraphOriginRise};
}

int SceneLayout::PistonPictureTop(int pistonHeight) const {
  return bottom - kPistonPictureRise - pistonHeight;
}

platform::Rect SceneLayout::PistonPicture(int pistonHeight) const {
  const int top = PistonPictureTop(pistonHeight);
  return {half, top, half + scene::kVesselWidth, top + scene::kPistonPictureHeight};
}
