#pragma once
// The graph's words: its axes' names and units, its numbers in the language's way, and the
// sentences under the picture (what is plotted, the two fitted lines, what the equation
// predicts), which the window shows, a screen reader reads and Copy takes.
#include <string>

#include "data/GraphFit.h"
#include "platform/Translation.h"

// "V", "1/V": the equation's letters, the same in every language.
std::string AxisSymbol(GraphAxis axis);
// The axis's caption with its unit, "P (atm)", "1/V (1/L)", "P (kPa)", as the picture paints
// it; a pressure in `pressure`.
const platform::MarkedText& AxisCaption(GraphAxis axis, PressureUnit pressure = PressureUnit::Atm);
// The unit of a slope: the up axis's unit over the across axis's, "atm/mol", "atm·L".
std::string SlopeUnit(GraphAxis across, GraphAxis up, PressureUnit pressure = PressureUnit::Atm);
// The unit of the axis's values, "atm", "1/L".
std::string AxisUnit(GraphAxis axis, PressureUnit pressure = PressureUnit::Atm);

// `x` to four significant figures (48.93, 0.006710, 4893), with the language's decimal
// separator; never "nan", "inf" or "-0".
std::string SignificantText(double x);
// `x` to the places that give `scale` four significant figures: an intercept beside values
// up to 9.786 is written to 0.001, so that rounding noise reads 0.
std::string TextToScale(double x, double scale);

// The lines under the picture, in their order. `intercept` and `prediction` may be empty.
struct GraphTexts {
  std::string points;      // what is plotted against what, how many points, how many left out
  std::string origin;      // the line through the origin, or why there is no line
  std::string intercept;   // the line with an intercept
  std::string prediction;  // the slope PV = nRT predicts, or why it predicts none

  // The non-empty lines, one after another.
  std::string Joined(std::string_view between) const;
};

GraphTexts GraphSentences(const GraphView& view, const GraphPoints& points, const GraphFit& fit,
                          const Prediction& prediction);
