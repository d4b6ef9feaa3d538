#include "gas/Rounding.h"

#include <cstdio>

std::string Fixed(double x, int width, int decimals) {
  // Measured first, so that a value wider than any fixed buffer is still written whole.
  const int length = std::snprintf(nullptr, 0, "%*.*f", width, decimals, x);
  if (length <= 0) return {};
  std::string text(static_cast<std::size_t>(length) + 1, '\0');
  std::snprintf(text.data(), text.size(), "%*.*f", width, decimals, x);
  text.resize(static_cast<std::size_t>(length));
  return text;
}
