// The names of the four quantities and the markers that say which of them may vary.
#include <algorithm>

#include "platform/Translation.h"
#include "resources/PaintedTexts.h"
#include "scene/Marker.h"
#include "scene/ScenePicture.h"
#include "scene/SceneStyle.h"

using namespace platform;

void DrawMarker(DeviceContext& dc, int y, bool variable) {
  constexpr int kLeft = 220;
  // The two markers are written in the same place, each over the other. English's differ
  // by a few pixels of trailing space, which covers no ink, and are written as they always
  // were. Where a translation's two differ in width, the wider one's box is cleared first,
  // so that the narrower leaves nothing of it.
  if (platform::LanguageCode() != "en") {
    const Size one = dc.GetTextExtent(scene::Marker(true));
    const Size other = dc.GetTextExtent(scene::Marker(false));
    if (one.cx != other.cx || one.cy != other.cy) {
      dc.FillRect({kLeft, y, kLeft + std::max(one.cx, other.cx), y + std::max(one.cy, other.cy)},
                  WHITE_BRUSH);
    }
  }
  dc.SetTextColor(scene::MarkerColour(variable));
  dc.TextOut(kLeft, y, scene::Marker(variable));
}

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
  for (const auto& row : rows) DrawMarker(dc, row.y, row.variable);
  dc.SetTextColor(scene::kBlack);
}
