#pragma once
// Where each part of the scene stands in the client area. The scene is laid out against
// the bottom edge and the middle of the client rectangle, so every place below follows
// from it (and, for the piston, from the piston's height). Set-up, the handlers' piston,
// the paint hook, the animation's outline and the tour all take their places from here,
// so that a change of layout is one edit.
#include "platform/Types.h"

// Where the kinetic-energy panel's axes meet: 60 pixels right of the vessel's left side,
// 150 pixels below the top.
struct PanelOrigin {
  int gx = 0;
  int gy = 0;
};

// Where the state graph's axes meet, in the square at the lower left corner. Its x, like
// every x of the graph, is counted from the client area's left edge.
inline constexpr int kGraphOriginX = 70;
struct GraphOrigin {
  int x = 0;
  int y = 0;
};

struct SceneLayout {
  explicit SceneLayout(const platform::Rect& client);

  // What depends on the bottom edge alone, for the callers that are given only that: the
  // underside of a piston whose lower edge stands `pistonHeight` pixels above the floor
  // line (the top of the gas space, VesselTop), and the state graph's origin.
  static int VesselTopFor(int clientBottom, int pistonHeight);
  static GraphOrigin GraphOriginFor(int clientBottom);

  // The top edge of the piston picture, and the whole of it: the vessel's width, from the
  // vessel's left side. Its last three rows are the top rows of the gas space.
  int PistonPictureTop(int pistonHeight) const;
  platform::Rect PistonPicture(int pistonHeight) const;

  int bottom = 0;
  // The vessel picture stands on the bottom edge with its left side at the middle of the
  // window (client width div 2); the gas space inside it runs from VesselLeft (the same
  // column) to VesselRight and down to VesselBottom.
  int half = 0;
  int vesselRight = 0;
  int vesselBottom = 0;
  int vesselPictureTop = 0;
  int rightWall = 0;  // the last column of the vessel picture
  // The band near the floor where the molecules are placed at start-up.
  platform::Rect moleculeStart;
  PanelOrigin panel;
  // The 200 x 200 square that holds the state graph.
  platform::Rect graphSquare;
};
