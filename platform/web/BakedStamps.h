#pragma once
// Text and ellipse stamps rendered at build time by the desktop's own stamp code (with
// Qt, tools/bake/BakeStamps.cpp), so that both editions stamp the same pixels. The
// table is generated into the build directory; inside the platform layer only.
#include <cstddef>

#include "platform/Stamp.h"

namespace platform::baked {

// Each stamp's runs are packed (platform/PackedRuns.h) from its first byte in kRunBytes.
struct Text {
  const char* text;
  int scale;
  int firstByte, runCount;
  int width, height;  // the text's extent in logical pixels
};

struct Ellipse {
  int width, height, scale;
  int firstByte, runCount;
};

extern const unsigned char kRunBytes[];
extern const std::size_t kRunByteCount;
extern const Text kTexts[];
extern const std::size_t kTextCount;
extern const Ellipse kEllipses[];
extern const std::size_t kEllipseCount;

// The stamp whose runs start at `firstByte`; stops the program if the table is broken.
Stamp StampAt(int firstByte, int runCount);

}  // namespace platform::baked
