#pragma once
// The graph's picture, drawn with the program's own drawing into any context: the axes with
// their ticks, numbers and captions, a marker for every point (each kind of row its own
// shape and colour), the two fitted lines and a legend. Both editions run this same code
// into the same kind of store, so nothing here may lean on a library's last bit: a scale is
// 1, 2 or 5 times a power of ten made by multiplying, and its numbers are written from whole
// numbers.
#include <string>

#include "data/GraphFit.h"
#include "platform/DeviceContext.h"
#include "platform/Types.h"

// The graph window's client area and where each piece of its picture stands in it.
struct GraphLayout {
  static constexpr int kWidth = 600;
  static constexpr int kHeight = 446;
  // The points' area; the axes run along its left and bottom edges.
  platform::Rect plot{76, 36, 478, 318};
  platform::Rect legend{494, 36, 596, 318};
  int acrossNumbersTop = 326;
  int acrossCaptionTop = 344;
  int upCaptionTop = 12;
  // The window's lines of text, one under another, below the picture.
  int firstLineTop = 366;
  int lineHeight = 19;
};

// One axis's scale: 0 to intervals × step, a tick and a number at every step, where the step
// is multiple × 10^power and multiple is 1, 2 or 5.
struct AxisScale {
  int multiple = 1;
  int power = 0;
  int intervals = 1;
  double Step() const;
  double Top() const { return intervals * Step(); }
};

// The finest scale that reaches `most` in at most ten steps and leaves each step
// `leastSpacing(scale)` pixels of the axis's `length` at least.
template <typename Spacing>
AxisScale ChooseScale(double most, int length, Spacing leastSpacing);

// The number at tick `i`, with the language's decimal separator: "0", "0.5", "1.0", "200".
std::string TickText(const AxisScale& scale, int i);
// The width of a number as the picture paints it, a character at a time.
int NumberWidth(const platform::DeviceContext& dc, const std::string& number);

// The whole picture into `dc`, over white.
void DrawGraph(platform::DeviceContext& dc, const GraphLayout& layout, const GraphView& view,
               const GraphPoints& points, const GraphFit& fit);

// The marker of a kind of row (0 by hand, 1 to 6 a tour step), centred on (x, y).
void DrawMarker(platform::DeviceContext& dc, int step, int x, int y);
platform::ColorRef MarkerColor(int step);

template <typename Spacing>
AxisScale ChooseScale(double most, int length, Spacing leastSpacing) {
  if (!(most > 0)) most = 1;
  int magnitude = 0;
  for (double a = most; a >= 10; a /= 10) ++magnitude;
  for (double a = most; a < 1; a *= 10) --magnitude;
  AxisScale chosen;
  for (int power = magnitude - 2; power <= magnitude + 1; ++power) {
    for (int multiple : {1, 2, 5}) {
      AxisScale scale{multiple, power, 1};
      const double steps = most / scale.Step();
      int intervals = 1;
      while (intervals < 11 && intervals < steps - 1e-9) ++intervals;
      if (intervals > 10) continue;
      scale.intervals = intervals;
      chosen = scale;
      if (length / intervals >= leastSpacing(scale)) return scale;
    }
  }
  return chosen;
}
