#include "shell/ValueTextPlaces.h"

#include <algorithm>

#include "platform/DeviceContext.h"

namespace {

constexpr int kLeft = 100;
constexpr int kLabelLeft = 10;
constexpr int kHeight = 15;
// Between the end of a label and a value text moved aside for it.
constexpr int kGap = 6;
// A value text moved aside never gets narrower than this: the longest value texts of the
// pseudo-locale that lengthens every text fit it (tests/languages).
constexpr int kNarrowest = 120;

}  // namespace

platform::Rect ValueTextBox(int top, int width, const platform::MarkedText& labelBelow) {
  const std::string_view label = platform::Tr(labelBelow);
  // The English labels reach under the boxes only with the rows above their letters, which
  // hold no ink (the scene's pixel tests keep them so). A translation may put accents or
  // taller letters there: its label keeps its whole extent clear of the box, and the box
  // gives up room on the left, keeping its right edge, as far as its value texts allow.
  if (label == labelBelow.english) return {kLeft, top, kLeft + width, top + kHeight};
  const platform::DeviceContext measure(nullptr);
  const int right = kLeft + width;
  const int left = std::max(kLeft, kLabelLeft + measure.GetTextExtent(label).cx + kGap);
  return {left, top, std::max(right, left + kNarrowest), top + kHeight};
}
