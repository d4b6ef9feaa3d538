// The vessel and piston pictures and the window icon, drawn by bitmaps/make_bitmaps.py.
#include "resources/Bitmaps.h"

#include <array>
#include <cstring>
#include <iterator>

#include "platform/Resources.h"
#include "resources/ResourceNames.h"

#include "resources/bitmaps/beaker.xpm"
#include "resources/bitmaps/icon_1.xpm"
#include "resources/bitmaps/piston.xpm"

namespace {

// The beaker of the look with more contrast: the same rows under a palette whose grey rim
// is darker (7.5:1 on white, where the plain grey is 3.0:1), so that the rim's ellipse
// stands out as clearly as the black outline. Only the palette line is new text: the rows
// are the plain picture's own.
const char* const* BeakerWithDarkRim() {
  static std::array<const char*, std::size(beaker_xpm)> lines = [] {
    std::array<const char*, std::size(beaker_xpm)> copy{};
    for (std::size_t i = 0; i < copy.size(); ++i) {
      copy[i] = std::strncmp(beaker_xpm[i], "g c ", 4) == 0 ? "g c #4B5563" : beaker_xpm[i];
    }
    return copy;
  }();
  return lines.data();
}

}  // namespace

void RegisterBitmaps() {
  platform::RegisterBitmap(resources::kBeaker.Text(), beaker_xpm);
  platform::RegisterBitmap(resources::kBeakerContrast.Text(), BeakerWithDarkRim());
  platform::RegisterBitmap(resources::kPiston.Text(), piston_xpm);
  platform::RegisterIcon(resources::kLabIcon.Text(), icon_1_xpm);
}
