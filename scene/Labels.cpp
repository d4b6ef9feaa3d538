// The names of the four quantities and the markers that say which of them may vary.
#include "resources/PaintedTexts.h"
#include "scene/ScenePicture.h"
#include "scene/SceneStyle.h"

using namespace platform;

void DrawLabels(DeviceContext& dc) {
  dc.TextOut(10, 30, Tr(resources::kVolumeLabel));
  dc.TextOut(10, 80, Tr(resources::kMolesLabel));
  dc.TextOut(10, 130, Tr(resources::kTemperatureLabel));
  dc.TextOut(10, 180, Tr(resources::kPressureLabel));
}

void DrawMarkers(DeviceContext& dc, const GasState& gas) {
  // Opaque, so that a marker covers the other one drawn before it in the same place.
  dc.SetBkMode(OPAQUE);
  const struct {
    int y;
    bool variable;
  } rows[] = {
      {50, gas.volumeVariable},
      {100, gas.molesVariable},
      {150, gas.temperatureVariable},
      {200, gas.pressureVariable},
  };
  for (const auto& row : rows) {
    dc.SetTextColor(row.variable ? scene::kVariableGreen : scene::kConstantRed);
    dc.TextOut(220, row.y, scene::Marker(row.variable));
  }
  dc.SetTextColor(scene::kBlack);
}
