#include "gas/Rounding.h"

#include <cstdio>

std::string Fixed(double x, int width, int decimals) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%*.*f", width, decimals, x);
  return buffer;
}
