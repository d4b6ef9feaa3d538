#pragma once
// Rounding to whole numbers and the fixed-point texts of the value displays.
#include <cmath>
#include <string>

// The whole number nearest to x, halves away from zero. Every real-to-integer conversion
// of the program goes through here.
inline long Round(double x) { return std::lround(x); }

// x rounded to `decimals` places, right-aligned with blanks to at least `width`
// characters, never cut.
std::string Fixed(double x, int width, int decimals);
