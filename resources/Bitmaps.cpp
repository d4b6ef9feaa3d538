// The vessel and piston pictures and the window icon, drawn by bitmaps/make_bitmaps.py.
#include "resources/Bitmaps.h"

#include "platform/Resources.h"
#include "resources/ResourceNames.h"

#include "resources/bitmaps/beaker.xpm"
#include "resources/bitmaps/icon_1.xpm"
#include "resources/bitmaps/piston.xpm"

void RegisterBitmaps() {
  platform::RegisterBitmap(resources::kBeaker.Text(), beaker_xpm);
  platform::RegisterBitmap(resources::kPiston.Text(), piston_xpm);
  platform::RegisterIcon(resources::kLabIcon.Text(), icon_1_xpm);
}
