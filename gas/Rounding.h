#pragma once
// Rounding to whole numbers and the fixed-point texts of the value displays.
#include <cmath>
#include <cstdint>
#include <string>

// The whole number nearest to x, halves away from zero. Every real-to-integer conversion
// of the program goes through here. 64 bits wide in both editions (long is 32 bits on
// wasm32), so that a far-out temperature still compares in full.
inline std::int64_t Round(double x) {
  return std::llround(x);
}

// x rounded to `decimals` places, right-aligned with blanks to at least `width`
// characters, never cut.
std::string Fixed(double x, int width, int decimals);
