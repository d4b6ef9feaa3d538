#include "scene/KineticEnergyPanel.h"

#include <cmath>
#include <numbers>

#include "gas/Rounding.h"
#include "scene/PanelCaptions.h"

namespace {

constexpr double kSpreadAtZero = 1.8;
constexpr double kSpreadSlope = 0.004;  // per kelvin
constexpr double kFirstX = 0.05;
constexpr double kStepX = 0.05;
constexpr double kLastX = 10.0;
constexpr double kScaleX = 20.0;   // pixels per unit of energy
constexpr double kScaleY = 200.0;  // pixels per unit of density
constexpr int kCircleHalf = 2;

}  // namespace

PanelOrigin KineticEnergyPanelOrigin(const platform::Rect& client) {
  return SceneLayout(client).panel;
}

std::vector<CurvePoint> KineticEnergyCurve(int gx, int gy, int temperature) {
  const double a = kSpreadAtZero - kSpreadSlope * temperature;
  const double factor = std::sqrt(2.0 / std::numbers::pi) * std::sqrt(a * a * a);
  std::vector<CurvePoint> points;
  points.reserve(200);
  // The abscissa is advanced by repeated addition, not computed as first + k * step: the
  // accumulated rounding decides whether the last circle stands at 9.95 or at 10.0.
  for (double x = kFirstX; x <= kLastX; x += kStepX) {
    const double y = factor * x * x * std::exp(-a * x * x / 2.0);
    points.push_back(
        {gx + static_cast<int>(Round(kScaleX * x)), gy - static_cast<int>(Round(kScaleY * y))});
  }
  return points;
}

void DrawKineticEnergyPanel(platform::DeviceContext& dc, const platform::Rect& client,
                            int temperature) {
  const auto [gx, gy] = KineticEnergyPanelOrigin(client);

  // The white ground also wipes the previous curve, so a repaint without erasing shows
  // only the curve for the present temperature.
  dc.FillRect({gx - 2, gy - 120, gx + 200, gy + 3}, platform::WHITE_BRUSH);

  dc.MoveTo(gx + 200, gy);
  dc.LineTo(gx, gy);
  dc.LineTo(gx, gy - 120);

  scene::DrawPanelCaptions(dc, client, {gx, gy});

  for (const CurvePoint& p : KineticEnergyCurve(gx, gy, temperature)) {
    dc.Ellipse(p.px - kCircleHalf, p.py - kCircleHalf, p.px + kCircleHalf, p.py + kCircleHalf);
  }
}
