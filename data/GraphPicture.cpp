#include "data/GraphPicture.h"

#include <algorithm>
#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "data/GraphText.h"
#include "gas/Rounding.h"
#include "platform/Look.h"
#include "platform/Translation.h"
#include "resources/PaintedTexts.h"

using platform::ColorRef;
using platform::DeviceContext;
using platform::Rect;
using platform::RGB;

namespace {

// A colour for each kind of row, told apart by readers who cannot tell red from green too;
// the shapes differ as well, for a print in grey.
constexpr ColorRef kKindColors[7] = {
    RGB(0, 0, 0),     RGB(230, 159, 0), RGB(86, 180, 233),  RGB(0, 158, 115),
    RGB(0, 114, 178), RGB(213, 94, 0),  RGB(204, 121, 167),
};
// The same in the look with more contrast: each darkened along its own hue until it stands at
// 3.6:1 or more against white, as the guidelines ask of a graphic's parts; those at 3.6:1
// already stay.
constexpr ColorRef kKindColorsContrast[7] = {
    RGB(0, 0, 0),     RGB(179, 124, 0), RGB(68, 142, 184),  RGB(0, 153, 112),
    RGB(0, 114, 178), RGB(213, 94, 0),  RGB(186, 110, 152),
};
constexpr ColorRef kGridColor = RGB(225, 225, 225);
constexpr ColorRef kOriginLineColor = RGB(64, 64, 64);
constexpr ColorRef kInterceptLineColor = RGB(150, 30, 30);

// Each kind's marker, seven pixels square, '#' inked, centred on the point: a square by
// hand, then a disc, a triangle, a diamond, a triangle upside down, a cross and a plus for
// steps one to six.
constexpr std::array<std::array<std::string_view, 7>, 7> kShapes = {{
    {".......", ".#####.", ".#####.", ".#####.", ".#####.", ".#####.", "......."},
    {"..###..", ".#####.", "#######", "#######", "#######", ".#####.", "..###.."},
    {"...#...", "...#...", "..###..", "..###..", ".#####.", ".#####.", "#######"},
    {"...#...", "..###..", ".#####.", "#######", ".#####.", "..###..", "...#..."},
    {"#######", ".#####.", ".#####.", "..###..", "..###..", "...#...", "...#..."},
    {"##...##", "###.###", ".#####.", "..###..", ".#####.", "###.###", "##...##"},
    {"..###..", "..###..", "#######", "#######", "#######", "..###..", "..###.."},
}};

// A marker's rows as runs, relative to its centre.
struct Run {
  int dy, left, right;  // right excluded
};

std::vector<Run> RunsOf(const std::array<std::string_view, 7>& shape) {
  std::vector<Run> runs;
  for (int row = 0; row < 7; ++row) {
    const std::string_view line = shape[static_cast<std::size_t>(row)];
    for (int x = 0; x < 7;) {
      if (line[static_cast<std::size_t>(x)] != '#') {
        ++x;
        continue;
      }
      int end = x;
      while (end < 7 && line[static_cast<std::size_t>(end)] == '#') ++end;
      runs.push_back({row - 3, x - 3, end - 3});
      x = end;
    }
  }
  return runs;
}

const std::vector<Run>& MarkerRuns(int step) {
  static const std::array<std::vector<Run>, 7> runs = [] {
    std::array<std::vector<Run>, 7> all;
    for (std::size_t i = 0; i < all.size(); ++i) all[i] = RunsOf(kShapes[i]);
    return all;
  }();
  return runs[static_cast<std::size_t>(std::clamp(step, 0, 6))];
}

const platform::MarkedText& KindName(int step) {
  return step == 0
             ? resources::kGraphManualRows
             : resources::kGraphStepRows[static_cast<std::size_t>(std::clamp(step, 1, 6) - 1)];
}

// A number, a character at a time from the painted digits and separator.
void PaintNumber(DeviceContext& dc, int x, int y, const std::string& number) {
  const std::string_view separator = platform::Tr(resources::kDecimalSeparator);
  for (char c : number) {
    const std::string_view text =
        c >= '0' && c <= '9' ? platform::Tr(resources::kDigits[c - '0']) : separator;
    dc.TextOut(x, y, text);
    x += dc.GetTextExtent(text).cx;
  }
}

// Maps the data to the plot's pixels: 0 at the axes, the scale's top at the far edge.
struct Mapping {
  Rect plot;
  double acrossTop, upTop;
  int X(double x) const {
    return plot.left + static_cast<int>(Round(x / acrossTop * (plot.Width() - 1)));
  }
  int Y(double y) const {
    return plot.bottom - 1 - static_cast<int>(Round(y / upTop * (plot.Height() - 1)));
  }
};

// The stretch of y = a + b x inside 0 <= x <= acrossTop, 0 <= y <= upTop, as two points;
// false when the line misses the plot.
bool Clip(double a, double b, const Mapping& m, double& x0, double& x1) {
  x0 = 0;
  x1 = m.acrossTop;
  if (b == 0) return a >= 0 && a <= m.upTop;
  double atBottom = (0 - a) / b;
  double atTop = (m.upTop - a) / b;
  if (atBottom > atTop) std::swap(atBottom, atTop);
  x0 = std::max(x0, atBottom);
  x1 = std::min(x1, atTop);
  return x0 <= x1;
}

void DrawFitLine(DeviceContext& dc, const LineFit& line, const Mapping& m, bool dashed) {
  double x0 = 0, x1 = 0;
  if (!Clip(line.intercept, line.slope, m, x0, x1)) return;
  const int px0 = m.X(x0), py0 = m.Y(line.intercept + line.slope * x0);
  const int px1 = m.X(x1), py1 = m.Y(line.intercept + line.slope * x1);
  if (!dashed) {
    dc.MoveTo(px0, py0);
    dc.LineTo(px1, py1);
    return;
  }
  // Dashes of seven pixels with four between, measured along the longer direction.
  const int length = std::max(std::abs(px1 - px0), std::abs(py1 - py0));
  const auto at = [&](int t, int from, int to) {
    return from + static_cast<int>(Round(static_cast<double>(to - from) * t / std::max(length, 1)));
  };
  for (int t = 0; t < length; t += 11) {
    const int end = std::min(t + 7, length);
    dc.MoveTo(at(t, px0, px1), at(t, py0, py1));
    dc.LineTo(at(end, px0, px1), at(end, py0, py1));
  }
}

}  // namespace

double AxisScale::Step() const {
  double step = multiple;
  for (int i = 0; i < power; ++i) step *= 10;
  for (int i = 0; i > power; --i) step /= 10;
  return step;
}

std::string TickText(const AxisScale& scale, int i) {
  std::string digits = std::to_string(static_cast<long long>(i) * scale.multiple);
  if (scale.power >= 0) {
    if (digits != "0") digits.append(static_cast<std::size_t>(scale.power), '0');
    return digits;
  }
  const auto decimals = static_cast<std::size_t>(-scale.power);
  if (digits.size() <= decimals) digits = std::string(decimals + 1 - digits.size(), '0') + digits;
  const std::size_t whole = digits.size() - decimals;
  digits = digits.substr(0, whole) + "." + digits.substr(whole);
  return platform::LocalNumber(digits);
}

int NumberWidth(const DeviceContext& dc, const std::string& number) {
  const std::string_view separator = platform::Tr(resources::kDecimalSeparator);
  int width = 0;
  for (char c : number) {
    width += dc.GetTextExtent(c >= '0' && c <= '9' ? platform::Tr(resources::kDigits[c - '0'])
                                                   : separator)
                 .cx;
  }
  return width;
}

ColorRef MarkerColor(int step) {
  const ColorRef(&colors)[7] =
      platform::ActiveLook() == platform::Look::Contrast ? kKindColorsContrast : kKindColors;
  return colors[std::clamp(step, 0, 6)];
}

void DrawMarker(DeviceContext& dc, int step, int x, int y) {
  const ColorRef color = MarkerColor(step);
  for (const Run& run : MarkerRuns(step)) {
    dc.FillSolidRect({x + run.left, y + run.dy, x + run.right, y + run.dy + 1}, color);
  }
}

void DrawGraph(DeviceContext& dc, const GraphLayout& layout, const GraphView& view,
               const GraphPoints& points, const GraphFit& fit) {
  dc.FillRect({0, 0, GraphLayout::kWidth, GraphLayout::kHeight}, platform::WHITE_BRUSH);
  dc.SetBkMode(platform::TRANSPARENT);
  dc.SetTextColor(RGB(0, 0, 0));
  const Rect& plot = layout.plot;

  double mostX = 0, mostY = 0;
  bool kinds[7] = {};
  for (const GraphPoint& p : points.points) {
    mostX = std::max(mostX, p.x);
    mostY = std::max(mostY, p.y);
    kinds[std::clamp(p.step, 0, 6)] = true;
  }
  const int lineHeight = dc.GetTextExtent(platform::Tr(resources::kDigits[0])).cy;
  const AxisScale across = ChooseScale(mostX, plot.Width(), [&](const AxisScale& scale) {
    int widest = 0;
    for (int i = 0; i <= scale.intervals; ++i)
      widest = std::max(widest, NumberWidth(dc, TickText(scale, i)));
    return widest + 10;
  });
  const AxisScale up =
      ChooseScale(mostY, plot.Height(), [&](const AxisScale&) { return 2 * lineHeight; });
  const Mapping m{plot, across.Top(), up.Top()};

  // The grid, the axes and their ticks, the numbers under and beside them.
  dc.SetPenColor(kGridColor);
  for (int i = 1; i <= across.intervals; ++i) {
    const int x = m.X(i * across.Step());
    dc.MoveTo(x, plot.top);
    dc.LineTo(x, plot.bottom);
  }
  for (int i = 1; i <= up.intervals; ++i) {
    const int y = m.Y(i * up.Step());
    dc.MoveTo(plot.left, y);
    dc.LineTo(plot.right, y);
  }
  // The axes stand on the zeros: the plot's left column and bottom row.
  dc.SetPenColor(RGB(0, 0, 0));
  dc.MoveTo(plot.left, plot.top);
  dc.LineTo(plot.left, plot.bottom);
  dc.MoveTo(plot.left, plot.bottom - 1);
  dc.LineTo(plot.right, plot.bottom - 1);
  for (int i = 0; i <= across.intervals; ++i) {
    const int x = m.X(i * across.Step());
    dc.MoveTo(x, plot.bottom - 1);
    dc.LineTo(x, plot.bottom + 4);
    const std::string number = TickText(across, i);
    PaintNumber(dc, x - NumberWidth(dc, number) / 2, layout.acrossNumbersTop, number);
  }
  for (int i = 0; i <= up.intervals; ++i) {
    const int y = m.Y(i * up.Step());
    dc.MoveTo(plot.left - 4, y);
    dc.LineTo(plot.left, y);
    const std::string number = TickText(up, i);
    PaintNumber(dc, plot.left - 7 - NumberWidth(dc, number), y - lineHeight / 2, number);
  }
  const std::string_view acrossCaption = platform::Tr(AxisCaption(view.across, view.pressure));
  dc.TextOut(plot.right - dc.GetTextExtent(acrossCaption).cx, layout.acrossCaptionTop,
             acrossCaption);
  dc.TextOut(8, layout.upCaptionTop, platform::Tr(AxisCaption(view.up, view.pressure)));

  if (fit.outcome == FitOutcome::Fitted) {
    dc.SetPenColor(kOriginLineColor);
    DrawFitLine(dc, fit.throughOrigin, m, false);
    dc.SetPenColor(kInterceptLineColor);
    DrawFitLine(dc, fit.withIntercept, m, true);
    dc.SetPenColor(RGB(0, 0, 0));
  }

  for (const GraphPoint& p : points.points) DrawMarker(dc, p.step, m.X(p.x), m.Y(p.y));

  // The legend: the kinds of row shown, then the lines.
  const Rect& legend = layout.legend;
  int y = legend.top;
  const int rowHeight = lineHeight + 5;
  for (int step = 0; step <= 6; ++step) {
    if (!kinds[step]) continue;
    DrawMarker(dc, step, legend.left + 4, y + lineHeight / 2);
    dc.TextOut(legend.left + 16, y, platform::Tr(KindName(step)));
    y += rowHeight;
  }
  if (fit.outcome != FitOutcome::Fitted) return;
  y += 6;
  const auto lineEntry = [&](const platform::MarkedText& name, ColorRef color, bool dashed) {
    dc.SetPenColor(color);
    const int middle = y + lineHeight / 2;
    if (dashed) {
      dc.MoveTo(legend.left - 2, middle);
      dc.LineTo(legend.left + 3, middle);
      dc.MoveTo(legend.left + 6, middle);
      dc.LineTo(legend.left + 11, middle);
    } else {
      dc.MoveTo(legend.left - 2, middle);
      dc.LineTo(legend.left + 11, middle);
    }
    dc.TextOut(legend.left + 16, y, platform::Tr(name));
    y += rowHeight;
  };
  lineEntry(resources::kGraphOriginLine, kOriginLineColor, false);
  lineEntry(resources::kGraphInterceptLine, kInterceptLineColor, true);
  dc.SetPenColor(RGB(0, 0, 0));
}
