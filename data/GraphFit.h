#pragma once
// The graph's arithmetic, apart from any window: what each axis reads from a recorded row,
// the points a choice of rows gives, the two least-squares lines through them, and the slope
// PV = nRT gives for the quantities held. Plain values in and out, so that the fit is tested
// on rows alone and the window only shows it.
#include <optional>
#include <span>
#include <vector>

#include "gas/GasState.h"
#include "gas/Units.h"
#include "lab/StateTable.h"

// One axis: a quantity, or its reciprocal (1/V turns Boyle's curve into a line).
struct GraphAxis {
  Quantity quantity = Quantity::Moles;
  bool reciprocal = false;
  bool operator==(const GraphAxis&) const = default;
};

// Which rows the graph shows: kAllRows, kManualRows (recorded outside the tour) or a tour
// step's number, 1 to 6, as the rows record their step.
constexpr int kAllRows = -1;
constexpr int kManualRows = 0;

struct GraphView {
  GraphAxis across{Quantity::Moles, false};
  GraphAxis up{Quantity::Pressure, false};
  int rows = kManualRows;
  // The pressure's unit, as the Data menu chose it; the rows keep atm.
  PressureUnit pressure = PressureUnit::Atm;
  bool operator==(const GraphView&) const = default;
};

// Whether `row` is one of the rows `rows` chooses.
bool RowShown(const StateRow& row, int rows);

double QuantityValue(const GasState& gas, Quantity q);
// The axis's value for `gas`, a pressure in `pressure`; nothing where a reciprocal would
// divide by zero.
std::optional<double> AxisValue(const GasState& gas, GraphAxis axis,
                                PressureUnit pressure = PressureUnit::Atm);

// What a row calls for when nobody has chosen: its two variable quantities and its kind of
// rows. In a tour step the step's driver runs across and the quantity that follows it up; by
// hand the quantity the user moved last runs across (`lastMoved`), or, when that is not one
// of the two or not known, the first of them in the order V, n, T, P.
GraphView DefaultView(const StateRow& last, std::optional<Quantity> lastMoved);

struct GraphPoint {
  double x = 0;
  double y = 0;
  int step = 0;  // the row's: 0 by hand, else the tour's step
};

struct GraphPoints {
  std::vector<GraphPoint> points;
  // Rows of the chosen kind that a reciprocal left out, dividing by zero.
  int leftOut = 0;
};

// The points of `rows` that `view` shows, in the rows' order. `into` is reused, so that a
// window that gathers them again for each new row does not allocate each time.
void CollectPoints(std::span<const StateRow> rows, const GraphView& view, GraphPoints& into);

// A straight line y = intercept + slope x and how much of the points' spread it accounts for.
struct LineFit {
  double slope = 0;
  double intercept = 0;
  double rSquared = 0;
};

enum class FitOutcome { Fitted, NoPoints, OnePoint, OneX };

// Least squares, both ways: through the origin (y = k x; R² as a spreadsheet gives it for a
// line forced through zero, measured from y = 0) and with an intercept (y = a + b x; R²
// measured from the mean). Fewer than two points, or all of them at one x, fit no line. A
// fit always gives finite numbers.
struct GraphFit {
  FitOutcome outcome = FitOutcome::NoPoints;
  LineFit throughOrigin;
  LineFit withIntercept;
};
GraphFit FitLines(std::span<const GraphPoint> points);

// What PV = nRT says of the slope of y = k x over the shown rows, in the view's units (a held
// pressure as well). It predicts a slope only
// when the two quantities off the axes held the same values in every shown row and the up
// axis is proportional to the across axis; else it says which of those failed.
enum class PredictionKind {
  Slope,            // `slope` from `held` at `heldValue`
  Varied,           // `varied` tells which of `held` changed between the shown rows
  NotProportional,  // the up axis is proportional to the across axis's reciprocal turned round
  Nothing,          // no rows shown, or one quantity on both axes
};
struct Prediction {
  PredictionKind kind = PredictionKind::Nothing;
  double slope = 0;
  // The two quantities off the axes, in the order V, n, T, P.
  Quantity held[2] = {Quantity::Volume, Quantity::Moles};
  double heldValue[2] = {0, 0};
  bool varied[2] = {false, false};
};
Prediction Predict(std::span<const StateRow> rows, const GraphView& view);

// Whether PV = nRT makes `up` proportional to `across` with the other two held.
bool Proportional(GraphAxis across, GraphAxis up);
