// The state graph in the lower left corner: the markers of the four quantities, the axes of
// the two that vary and one dot for the present state. Nothing here erases, so the dots of
// a step's ticks stay on screen and trace its curve.
#include "tour/StateGraph.h"
#include "platform/DeviceContext.h"
#include "resources/PaintedTexts.h"
#include "scene/Marker.h"
#include "scene/SceneLayout.h"
#include "scene/SceneStyle.h"
#include "tour/GraphScale.h"

using namespace platform;

namespace {

// The axis names are blue, like the molecules.
constexpr ColorRef kAxisNameBlue = RGB(0, 0, 255);

// Both axes are 100 pixels long from the origin; their names take the current text colour.
constexpr int kAxisLength = 100;

void XAxis(DeviceContext& dc, GraphOrigin o, std::string_view name) {
  dc.MoveTo(o.x, o.y);
  dc.LineTo(o.x + kAxisLength, o.y);
  dc.TextOut(o.x + 10, o.y + 15, name);
}

void YAxis(DeviceContext& dc, GraphOrigin o, std::string_view name) {
  dc.MoveTo(o.x, o.y);
  dc.LineTo(o.x, o.y - kAxisLength);
  dc.TextOut(5, o.y - 55, name);
}

// A 4-pixel circle centred py pixels above the axis line; `lowered` puts it 2 pixels lower,
// as the moles-volume plot has always drawn it.
void Dot(DeviceContext& dc, GraphOrigin o, int px, int py, bool lowered = false) {
  const int top = o.y - (lowered ? 0 : 2) - py;
  dc.Ellipse(px - 2, top, px + 2, top + 4);
}

// Writes the row's marker, as the paint hook does, and says whether the quantity varies.
bool Marker(DeviceContext& dc, int y, bool variable) {
  DrawMarker(dc, y, variable);
  return variable;
}

}  // namespace

void DrawStateGraph(DeviceContext& dc, const GasState& gas, int clientBottom) {
  const GraphOrigin origin = SceneLayout::GraphOriginFor(clientBottom);
  dc.SetBkMode(OPAQUE);

  if (Marker(dc, 50, gas.volumeVariable)) {
    dc.SetTextColor(kAxisNameBlue);
    if (gas.pressureVariable) XAxis(dc, origin, Tr(resources::kGraphVolume));
    if (gas.temperatureVariable || gas.molesVariable)
      YAxis(dc, origin, Tr(resources::kGraphVolume));
  }

  if (Marker(dc, 100, gas.molesVariable)) {
    dc.SetTextColor(kAxisNameBlue);
    XAxis(dc, origin, Tr(resources::kGraphMoles));
    if (gas.volumeVariable) Dot(dc, origin, MolesX(gas.moles), VolumeY(gas.volume), true);
  }

  if (Marker(dc, 150, gas.temperatureVariable)) {
    dc.SetTextColor(kAxisNameBlue);
    if (gas.molesVariable) {
      YAxis(dc, origin, Tr(resources::kGraphTemperatureUp));
      Dot(dc, origin, MolesX(gas.moles), TemperatureY(gas.temperature));
    } else {
      XAxis(dc, origin, Tr(resources::kGraphTemperature));
      if (gas.volumeVariable) Dot(dc, origin, TemperatureX(gas.temperature), VolumeY(gas.volume));
    }
  }

  if (Marker(dc, 200, gas.pressureVariable)) {
    // The x quantity is the first other variable one, in the order moles, volume,
    // temperature.
    int px = 0;
    bool paired = true;
    if (gas.molesVariable) {
      px = MolesX(gas.moles);
    } else if (gas.volumeVariable) {
      px = VolumeX(gas.volume);
    } else if (gas.temperatureVariable) {
      px = TemperatureX(gas.temperature);
    } else {
      paired = false;
    }
    if (paired) {
      dc.SetTextColor(kAxisNameBlue);
      YAxis(dc, origin, Tr(resources::kGraphPressure));
      Dot(dc, origin, px, PressureY(gas.pressure));
    }
  }

  dc.SetTextColor(scene::kBlack);
}
