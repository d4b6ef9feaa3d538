#include "data/GraphFit.h"

#include <algorithm>
#include <cmath>

#include "gas/EquationOfState.h"
#include "lab/TourDrivers.h"

namespace {

constexpr Quantity kOrder[] = {Quantity::Volume, Quantity::Moles, Quantity::Temperature,
                               Quantity::Pressure};

// PV = nRT written as P V n⁻¹ T⁻¹ = R: each quantity's power in that product.
int PowerInLaw(Quantity q) {
  return q == Quantity::Pressure || q == Quantity::Volume ? 1 : -1;
}

int PowerOnAxis(GraphAxis axis) {
  return axis.reciprocal ? -1 : 1;
}

// Equal as recorded: a quantity held stays the very number it was, but one brought back to
// the same value another way may differ in its last bits.
bool Same(double a, double b) {
  return std::abs(a - b) <= 1e-9 * std::max(std::abs(a), std::abs(b));
}

}  // namespace

bool RowShown(const StateRow& row, int rows) {
  return rows == kAllRows || row.step == rows;
}

double QuantityValue(const GasState& gas, Quantity q) {
  switch (q) {
    case Quantity::Volume:
      return gas.volume;
    case Quantity::Moles:
      return gas.moles;
    case Quantity::Temperature:
      return gas.temperature;
    case Quantity::Pressure:
      return gas.pressure;
  }
  return 0;
}

std::optional<double> AxisValue(const GasState& gas, GraphAxis axis, PressureUnit pressure) {
  double value = QuantityValue(gas, axis.quantity);
  if (axis.quantity == Quantity::Pressure) value = PressureIn(value, pressure);
  if (!axis.reciprocal) return value;
  if (value == 0) return std::nullopt;
  return 1 / value;
}

GraphView DefaultView(const StateRow& last, std::optional<Quantity> lastMoved) {
  GraphView view;
  view.rows = last.step;
  std::vector<Quantity> variables;
  for (Quantity q : kOrder) {
    if (last.gas.IsVariable(q)) variables.push_back(q);
  }
  // The gas always has two variables; anything else keeps the start's n and P.
  if (variables.size() != 2) return view;
  std::optional<Quantity> across;
  if (last.step >= 1 && last.step <= 6) {
    across = TourStepDriver(last.step);
  } else {
    across = lastMoved;
  }
  if (!across || !last.gas.IsVariable(*across)) across = variables[0];
  view.across = {*across, false};
  view.up = {variables[0] == *across ? variables[1] : variables[0], false};
  return view;
}

void CollectPoints(std::span<const StateRow> rows, const GraphView& view, GraphPoints& into) {
  into.points.clear();
  into.leftOut = 0;
  for (const StateRow& row : rows) {
    if (!RowShown(row, view.rows)) continue;
    const std::optional<double> x = AxisValue(row.gas, view.across, view.pressure);
    const std::optional<double> y = AxisValue(row.gas, view.up, view.pressure);
    if (!x || !y) {
      ++into.leftOut;
      continue;
    }
    into.points.push_back({*x, *y, row.step});
  }
}

GraphFit FitLines(std::span<const GraphPoint> points) {
  GraphFit fit;
  if (points.empty()) return fit;
  if (points.size() == 1) {
    fit.outcome = FitOutcome::OnePoint;
    return fit;
  }
  const auto [least, most] = std::ranges::minmax(points, {}, &GraphPoint::x);
  if (least.x == most.x) {
    fit.outcome = FitOutcome::OneX;
    return fit;
  }

  // Sums about the means, not sums of squares less a square of sums: ten thousand points at
  // nearly one x would lose every digit of the spread to cancellation.
  const double count = static_cast<double>(points.size());
  double sumX = 0, sumY = 0;
  for (const GraphPoint& p : points) {
    sumX += p.x;
    sumY += p.y;
  }
  const double meanX = sumX / count, meanY = sumY / count;
  double sxx = 0, sxy = 0, syy = 0, xx = 0, xy = 0, yy = 0;
  for (const GraphPoint& p : points) {
    const double dx = p.x - meanX, dy = p.y - meanY;
    sxx += dx * dx;
    sxy += dx * dy;
    syy += dy * dy;
    xx += p.x * p.x;
    xy += p.x * p.y;
    yy += p.y * p.y;
  }
  if (!(sxx > 0) || !(xx > 0)) {
    fit.outcome = FitOutcome::OneX;
    return fit;
  }

  LineFit& line = fit.withIntercept;
  line.slope = sxy / sxx;
  line.intercept = meanY - line.slope * meanX;
  LineFit& origin = fit.throughOrigin;
  origin.slope = xy / xx;
  double residual = 0, originResidual = 0;
  for (const GraphPoint& p : points) {
    const double r = p.y - (line.intercept + line.slope * p.x);
    const double r0 = p.y - origin.slope * p.x;
    residual += r * r;
    originResidual += r0 * r0;
  }
  // Points all at one y lie exactly on the flat line: nothing is left to account for.
  const auto share = [](double residual, double spread) {
    return spread > 0 ? std::clamp(1 - residual / spread, 0.0, 1.0) : 1.0;
  };
  line.rSquared = share(residual, syy);
  origin.rSquared = share(originResidual, yy);
  for (double value : {line.slope, line.intercept, line.rSquared, origin.slope, origin.rSquared}) {
    if (!std::isfinite(value)) return GraphFit{FitOutcome::OneX, {}, {}};
  }
  fit.outcome = FitOutcome::Fitted;
  return fit;
}

bool Proportional(GraphAxis across, GraphAxis up) {
  if (across.quantity == up.quantity) return false;
  // With the other two held, Q_up^(s_up) = const × Q_across^(-s_across), so that the up axis
  // goes as Q_across to the power -s_across s_up e_up; the across axis shows it to e_across.
  return -PowerInLaw(across.quantity) * PowerInLaw(up.quantity) * PowerOnAxis(up) ==
         PowerOnAxis(across);
}

Prediction Predict(std::span<const StateRow> rows, const GraphView& view) {
  Prediction prediction;
  if (view.across.quantity == view.up.quantity) return prediction;
  int k = 0;
  for (Quantity q : kOrder) {
    if (q != view.across.quantity && q != view.up.quantity) prediction.held[k++] = q;
  }
  bool any = false;
  for (const StateRow& row : rows) {
    if (!RowShown(row, view.rows) || !AxisValue(row.gas, view.across) ||
        !AxisValue(row.gas, view.up)) {
      continue;
    }
    for (int i = 0; i < 2; ++i) {
      const double value = QuantityValue(row.gas, prediction.held[i]);
      if (!any) {
        prediction.heldValue[i] = value;
      } else if (!Same(value, prediction.heldValue[i])) {
        prediction.varied[i] = true;
      }
    }
    any = true;
  }
  if (!any) return prediction;
  if (prediction.varied[0] || prediction.varied[1]) {
    prediction.kind = PredictionKind::Varied;
    return prediction;
  }
  if (!Proportional(view.across, view.up)) {
    prediction.kind = PredictionKind::NotProportional;
    return prediction;
  }
  // R times the held quantities, each to the power that moves it across PV = nRT, then to
  // the up axis's power.
  double constant = kGasConstant;
  for (int i = 0; i < 2; ++i) {
    constant *=
        PowerInLaw(prediction.held[i]) > 0 ? 1 / prediction.heldValue[i] : prediction.heldValue[i];
  }
  double slope = PowerInLaw(view.up.quantity) * PowerOnAxis(view.up) > 0 ? constant : 1 / constant;
  // The law works in atm; a pressure on an axis, or held, is written in the view's unit.
  const double perAtm = PressureIn(1, view.pressure);
  for (const GraphAxis& axis : {view.up, view.across}) {
    if (axis.quantity != Quantity::Pressure) continue;
    const bool scalesUp = (axis.quantity == view.up.quantity) != axis.reciprocal;
    slope = scalesUp ? slope * perAtm : slope / perAtm;
  }
  for (int i = 0; i < 2; ++i) {
    if (prediction.held[i] == Quantity::Pressure) prediction.heldValue[i] *= perAtm;
  }
  if (!std::isfinite(slope)) return prediction;
  prediction.kind = PredictionKind::Slope;
  prediction.slope = slope;
  return prediction;
}
