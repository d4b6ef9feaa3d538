#pragma once
// The contrast ratio of two colours by the guidelines' formula: relative luminance from the
// sRGB components, then (lighter + 0.05) / (darker + 0.05), from 1 (the same) to 21 (black
// on white). Text needs 4.5:1, graphics and the pieces of a control 3:1.
#include <algorithm>
#include <cmath>

inline double RelativeLuminance(int r, int g, int b) {
  const auto linear = [](int c) {
    const double s = c / 255.0;
    return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
}

inline double ContrastRatio(int r1, int g1, int b1, int r2, int g2, int b2) {
  const double one = RelativeLuminance(r1, g1, b1);
  const double two = RelativeLuminance(r2, g2, b2);
  return (std::max(one, two) + 0.05) / (std::min(one, two) + 0.05);
}
