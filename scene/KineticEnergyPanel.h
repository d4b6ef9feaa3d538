#pragma once
// The small panel near the top of the window: the spread of the molecules' kinetic
// energies at a temperature, as a curve of small circles over two labelled axes.
#include <vector>

#include "platform/DeviceContext.h"
#include "platform/Types.h"
#include "scene/SceneLayout.h"

// Where the panel's axes meet, for a client rectangle (SceneLayout's panel).
PanelOrigin KineticEnergyPanelOrigin(const platform::Rect& client);

// The centre of one circle of the curve, in client pixels.
struct CurvePoint {
  int px = 0;
  int py = 0;
};

// The curve's circle centres at `temperature`, in drawing order, for axes meeting at
// (gx, gy). The drawing and the tests both take the curve from here.
std::vector<CurvePoint> KineticEnergyCurve(int gx, int gy, int temperature);

// Draws the whole panel — white ground, axes, captions, curve — in the context's current
// text colour, background mode, pen and brush.
void DrawKineticEnergyPanel(platform::DeviceContext& dc, const platform::Rect& client,
                            int temperature);
