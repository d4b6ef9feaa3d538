// The names of the four quantities and the markers that say which of them may vary.
#include "scene/SceneStyle.h"
#include "shell/LabWindow.h"

using namespace platform;

void LabWindow::DrawLabels(DeviceContext& dc) {
  dc.TextOut(10, 30, "Volume(liters):");
  dc.TextOut(10, 80, "Moles:");
  dc.TextOut(10, 130, "Temperature:");
  dc.TextOut(10, 180, "Pressure:");
}

void LabWindow::DrawMarkers(DeviceContext& dc) {
  // Opaque, so that a marker covers the other one drawn before it in the same place.
  dc.SetBkMode(OPAQUE);
  const struct {
    int y;
    bool variable;
  } rows[] = {
      {50, VolumeVariable},
      {100, MolesVariable},
      {150, TemperatureVariable},
      {200, PressureVariable},
  };
  for (const auto& row : rows) {
    dc.SetTextColor(row.variable ? scene::kVariableGreen : scene::kConstantRed);
    dc.TextOut(220, row.y, row.variable ? scene::kVariableMarker : scene::kConstantMarker);
  }
  dc.SetTextColor(scene::kBlack);
}
