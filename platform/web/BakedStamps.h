#pragma once
// Text and ellipse stamps rendered at build time by the desktop's own stamp code (with
// Qt, tools/bake/BakeStamps.cpp), so that both editions stamp the same pixels. The
// table is generated into the build directory; inside the platform layer only.
#include <cstddef>

namespace platform::baked {

struct Run {
  short y, x0, x1;
  unsigned char ink;
};

struct Text {
  const char* text;
  int scale;
  int firstRun, runCount;
  int width, height;  // the text's extent in logical pixels
};

struct Ellipse {
  int width, height, scale;
  int firstRun, runCount;
};

extern const Run kRuns[];
extern const Text kTexts[];
extern const std::size_t kTextCount;
extern const Ellipse kEllipses[];
extern const std::size_t kEllipseCount;

}  // namespace platform::baked
