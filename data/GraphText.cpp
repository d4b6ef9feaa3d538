#include "data/GraphText.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "gas/Rounding.h"
#include "resources/PaintedTexts.h"

using platform::Format;
using platform::LocalNumber;
using platform::Tr;

namespace {

// The order units are written in: atm·L, mol·K, as PV = nRT writes its quantities.
constexpr Quantity kUnitOrder[] = {Quantity::Pressure, Quantity::Volume, Quantity::Moles,
                                   Quantity::Temperature};

std::string_view Letter(Quantity q) {
  switch (q) {
    case Quantity::Volume:
      return "V";
    case Quantity::Moles:
      return "n";
    case Quantity::Temperature:
      return "T";
    case Quantity::Pressure:
      return "P";
  }
  return "";
}

std::string_view UnitSymbol(Quantity q, PressureUnit pressure) {
  switch (q) {
    case Quantity::Volume:
      // TRANSLATORS: the litre's symbol in the units of the graph's slopes ("atm·L",
      // "L/K"); as the data table's column "V (L)" writes it.
      return Tr("unit", "L");
    case Quantity::Moles:
      // TRANSLATORS: the mole's symbol in the units of the graph's slopes ("atm/mol").
      return Tr("unit", "mol");
    case Quantity::Temperature:
      // TRANSLATORS: the kelvin's symbol in the units of the graph's slopes ("L/K").
      return Tr("unit", "K");
    case Quantity::Pressure:
      // The other units' symbols are the same in every language, as in the data table.
      if (pressure != PressureUnit::Atm) return PressureSymbol(pressure);
      // TRANSLATORS: the atmosphere's symbol in the units of the graph's slopes ("atm/K").
      return Tr("unit", "atm");
  }
  return "";
}

// A unit from each quantity's power, the positive ones over the negative: "atm/mol",
// "atm·L", "1/K", "L/(mol·K)".
std::string UnitText(const int (&power)[4], PressureUnit pressure) {
  std::string over, under;
  int underCount = 0;
  for (int i = 0; i < 4; ++i) {
    const int p = power[i];
    if (p == 0) continue;
    std::string& side = p > 0 ? over : under;
    if (!side.empty()) side += "·";
    side += UnitSymbol(kUnitOrder[i], pressure);
    if (std::abs(p) == 2) side += "²";
    if (p < 0) ++underCount;
  }
  if (under.empty()) return over;
  if (over.empty()) over = "1";
  return over + "/" + (underCount > 1 ? "(" + under + ")" : under);
}

int UnitIndex(Quantity q) {
  for (int i = 0; i < 4; ++i) {
    if (kUnitOrder[i] == q) return i;
  }
  return 0;
}

// A quantity held, as a row's value texts round it: "0.50 L", "298 K", "4.893 atm",
// "495.8 kPa".
std::string HeldText(Quantity q, double value, PressureUnit pressure) {
  std::string number;
  switch (q) {
    case Quantity::Volume:
      number = Fixed(value, 0, 2);
      break;
    case Quantity::Moles:
      number = Fixed(value, 0, 3);
      break;
    case Quantity::Temperature:
      number = Fixed(value, 0, 0);
      break;
    case Quantity::Pressure:
      number = Fixed(value, 0, PressureDecimals(pressure));
      break;
  }
  return std::string(Letter(q)) + " = " + LocalNumber(number) + " " +
         std::string(UnitSymbol(q, pressure));
}

// The slope PV = nRT gives for `up` against `across`, in the equation's letters: "RT/V",
// "nRT", "PV/R", "1/(nRT)".
std::string SlopeFormula(const Prediction& prediction, GraphAxis up) {
  // R times each held quantity to the power that carries it across the equation, turned
  // over when the up axis stands on the other side of it.
  bool overR = true;
  bool over[2];
  for (int i = 0; i < 2; ++i) {
    const Quantity q = prediction.held[i];
    over[i] = q == Quantity::Moles || q == Quantity::Temperature;
  }
  const bool upOnLeft = up.quantity == Quantity::Pressure || up.quantity == Quantity::Volume;
  if (upOnLeft == up.reciprocal) {
    overR = !overR;
    over[0] = !over[0];
    over[1] = !over[1];
  }
  // The letters in the order P, V, n, R, T, as the equation's products are written.
  struct Factor {
    std::string_view letter;
    bool over;
  };
  std::vector<Factor> factors;
  for (Quantity q : {Quantity::Pressure, Quantity::Volume, Quantity::Moles}) {
    for (int i = 0; i < 2; ++i) {
      if (prediction.held[i] == q) factors.push_back({Letter(q), over[i]});
    }
  }
  factors.push_back({"R", overR});
  for (int i = 0; i < 2; ++i) {
    if (prediction.held[i] == Quantity::Temperature) factors.push_back({"T", over[i]});
  }
  std::string top, bottom;
  int bottomCount = 0;
  for (const Factor& f : factors) {
    (f.over ? top : bottom) += f.letter;
    if (!f.over) ++bottomCount;
  }
  if (bottom.empty()) return top;
  if (top.empty()) top = "1";
  return top + "/" + (bottomCount > 1 ? "(" + bottom + ")" : bottom);
}

// A number with its unit, or a caption, kept left to right where the language runs right to
// left: an Arabic unit ("atm·لتر") would otherwise carry the digits after it along with it.
std::string Isolated(std::string text) {
  if (!platform::RightToLeft()) return text;
  return "\u2066" + text + "\u2069";
}

std::string RSquaredText(double r) {
  return LocalNumber(Fixed(r, 0, 3));
}

}  // namespace

std::string AxisSymbol(GraphAxis axis) {
  return (axis.reciprocal ? "1/" : "") + std::string(Letter(axis.quantity));
}

const platform::MarkedText& AxisCaption(GraphAxis axis, PressureUnit pressure) {
  if (axis.quantity == Quantity::Pressure && pressure != PressureUnit::Atm) {
    const int unit = static_cast<int>(pressure) - static_cast<int>(PressureUnit::KPa);
    return axis.reciprocal ? resources::kGraphInversePressureAxisIn[unit]
                           : resources::kGraphPressureAxisIn[unit];
  }
  const int index = static_cast<int>(axis.quantity) + (axis.reciprocal ? 4 : 0);
  return resources::kGraphAxisCaptions[index];
}

std::string AxisUnit(GraphAxis axis, PressureUnit pressure) {
  int power[4] = {0, 0, 0, 0};
  power[UnitIndex(axis.quantity)] = axis.reciprocal ? -1 : 1;
  return UnitText(power, pressure);
}

std::string SlopeUnit(GraphAxis across, GraphAxis up, PressureUnit pressure) {
  int power[4] = {0, 0, 0, 0};
  power[UnitIndex(up.quantity)] += up.reciprocal ? -1 : 1;
  power[UnitIndex(across.quantity)] -= across.reciprocal ? -1 : 1;
  return UnitText(power, pressure);
}

namespace {

// The power of ten of x's leading digit, found by steps rather than a logarithm, whose last
// bit may fall either side of a whole number.
int Magnitude(double x) {
  int magnitude = 0;
  for (double a = std::abs(x); a >= 10; a /= 10) ++magnitude;
  for (double a = std::abs(x); a < 1; a *= 10) --magnitude;
  return magnitude;
}

// x with `decimals` places; a number rounded to nothing is 0, not "-0.000".
std::string DecimalText(double x, int decimals) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, x);
  const std::string result = text;
  if (result.find_first_not_of("-0.") == std::string::npos) return "0";
  return LocalNumber(result);
}

}  // namespace

std::string SignificantText(double x) {
  if (!std::isfinite(x)) return "?";
  if (x == 0) return "0";
  const int magnitude = Magnitude(x);
  int decimals = std::max(0, 3 - magnitude);
  // 9.9996 rounds up to 10.000: a fifth figure, one decimal too many.
  if (decimals > 0) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, x);
    double limit = 1;
    for (int i = 0; i <= magnitude; ++i) limit *= 10;
    for (int i = 0; i > magnitude + 1; --i) limit /= 10;
    if (std::abs(std::strtod(text, nullptr)) >= limit) --decimals;
  }
  return DecimalText(x, decimals);
}

std::string TextToScale(double x, double scale) {
  if (!std::isfinite(x)) return "?";
  if (!(std::abs(scale) > 0) || !std::isfinite(scale)) return SignificantText(x);
  return DecimalText(x, std::max(0, 3 - Magnitude(scale)));
}

std::string GraphTexts::Joined(std::string_view between) const {
  std::string joined;
  for (const std::string* line : {&points, &origin, &intercept, &prediction}) {
    if (line->empty()) continue;
    if (!joined.empty()) joined += between;
    joined += *line;
  }
  return joined;
}

GraphTexts GraphSentences(const GraphView& view, const GraphPoints& points, const GraphFit& fit,
                          const Prediction& prediction) {
  GraphTexts texts;
  const std::string up = AxisSymbol(view.up);
  const std::string across = AxisSymbol(view.across);
  texts.points = Format(
      // TRANSLATORS: the first line under the graph; %1 and %2 are the axes' captions as
      // painted on it ("P (atm)", "n (mol)"), %3 the number of points drawn.
      Tr("graph", "%1 against %2. Points: %3."),
      {Isolated(std::string(Tr(AxisCaption(view.up, view.pressure)))),
       Isolated(std::string(Tr(AxisCaption(view.across, view.pressure)))),
       std::to_string(points.points.size())});
  if (points.leftOut > 0) {
    texts.points += " ";
    texts.points += Format(
        // TRANSLATORS: follows the first line when rows were left out because 1/n or 1/P
        // would divide by zero (n or P is 0 in them); %1 is how many.
        Tr("graph", "Left out, dividing by zero: %1."), {std::to_string(points.leftOut)});
  }

  switch (fit.outcome) {
    case FitOutcome::NoPoints:
      // TRANSLATORS: under the graph when the rows chosen give no point.
      texts.origin = Tr("graph", "There are no points to fit a line to.");
      break;
    case FitOutcome::OnePoint:
      // TRANSLATORS: under the graph when the rows chosen give one point.
      texts.origin = Tr("graph", "One point only: a line needs two.");
      break;
    case FitOutcome::OneX:
      texts.origin = Format(
          // TRANSLATORS: under the graph when every point has the same value across; %1 is
          // the across axis's letter ("T", "1/V").
          Tr("graph", "Every point has the same %1, so no line can be fitted."), {across});
      break;
    case FitOutcome::Fitted: {
      double mostY = 0;
      for (const GraphPoint& p : points.points) mostY = std::max(mostY, std::abs(p.y));
      const std::string slopeUnit = SlopeUnit(view.across, view.up, view.pressure);
      const LineFit& origin = fit.throughOrigin;
      texts.origin = Format(
          // TRANSLATORS: the line fitted through the origin, y = k x; %1 is the up axis's
          // letter, %2 the slope with its unit ("48.93 atm/mol"), %3 the across axis's
          // letter, %4 R² (how well the line fits, 0 to 1). A right-to-left language keeps
          // the equation left to right between U+2066 and U+2069.
          Tr("graph", "Through the origin: %1 = %2 × %3 (R² = %4)"),
          {up, Isolated(SignificantText(origin.slope) + " " + slopeUnit), across,
           RSquaredText(origin.rSquared)});
      const LineFit& line = fit.withIntercept;
      const std::string intercept =
          Isolated(TextToScale(line.intercept, mostY) + " " + AxisUnit(view.up, view.pressure));
      const std::string slope = Isolated(SignificantText(std::abs(line.slope)) + " " + slopeUnit);
      const std::string r2 = RSquaredText(line.rSquared);
      if (line.slope < 0) {
        texts.intercept = Format(
            // TRANSLATORS: as "With an intercept: %1 = %2 + %3 × %4 (R² = %5)", for a line
            // that falls: %3 is the slope's size, without its minus sign.
            Tr("graph", "With an intercept: %1 = %2 − %3 × %4 (R² = %5)"),
            {up, intercept, slope, across, r2});
      } else {
        texts.intercept = Format(
            // TRANSLATORS: the line fitted with an intercept, y = a + b x; %1 is the up
            // axis's letter, %2 the intercept with its unit, %3 the slope with its unit, %4
            // the across axis's letter, %5 R².
            Tr("graph", "With an intercept: %1 = %2 + %3 × %4 (R² = %5)"),
            {up, intercept, slope, across, r2});
      }
      break;
    }
  }

  const auto name = [&](int i) { return std::string(Letter(prediction.held[i])); };
  switch (prediction.kind) {
    case PredictionKind::Slope:
      texts.prediction = Format(
          // TRANSLATORS: what the ideal gas law predicts for the slope of the line through
          // the origin; %1 is the slope in the equation's letters ("RT/V"), %2 its value
          // with its unit, %3 and %4 the two quantities held, with their values
          // ("V = 0.50 L").
          Tr("graph", "PV = nRT predicts %1 = %2 (%3, %4)."),
          {SlopeFormula(prediction, view.up),
           Isolated(SignificantText(prediction.slope) + " " +
                    SlopeUnit(view.across, view.up, view.pressure)),
           Isolated(HeldText(prediction.held[0], prediction.heldValue[0], view.pressure)),
           Isolated(HeldText(prediction.held[1], prediction.heldValue[1], view.pressure))});
      break;
    case PredictionKind::Varied:
      if (prediction.varied[0] && prediction.varied[1]) {
        texts.prediction = Format(Tr("graph",
                                     // TRANSLATORS: instead of the prediction, when both
                                     // quantities off the axes changed between the rows
                                     // shown; %1 and %2 are their letters ("V", "T").
                                     "%1 and %2 vary between these rows, so PV = nRT gives "
                                     "no one slope."),
                                  {name(0), name(1)});
      } else {
        texts.prediction = Format(Tr("graph",
                                     // TRANSLATORS: instead of the prediction, when one of
                                     // the quantities off the axes changed between the rows
                                     // shown; %1 is its letter ("T").
                                     "%1 varies between these rows, so PV = nRT gives no one "
                                     "slope."),
                                  {name(prediction.varied[0] ? 0 : 1)});
      }
      break;
    case PredictionKind::NotProportional:
      texts.prediction = Format(
          // TRANSLATORS: instead of the prediction, when the law makes the up axis
          // proportional to the reciprocal of the across axis; %1 is the up axis's letter,
          // %2 the across axis turned over ("1/V"), %3 the across axis ("V").
          Tr("graph", "PV = nRT makes %1 proportional to %2, not to %3."),
          {up, AxisSymbol({view.across.quantity, !view.across.reciprocal}), across});
      break;
    case PredictionKind::Nothing:
      break;
  }
  // The window's lines stand in the picture's left-to-right frame; a right-to-left language's
  // sentence is embedded right to left in it, its equations isolated left to right by the
  // translation.
  if (platform::RightToLeft()) {
    for (std::string* line : {&texts.points, &texts.origin, &texts.intercept, &texts.prediction}) {
      if (!line->empty()) *line = "\u202B" + *line + "\u202C";
    }
  }
  return texts;
}
