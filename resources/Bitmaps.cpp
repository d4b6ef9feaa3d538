// The vessel and piston pictures and the window icon, drawn by bitmaps/make_bitmaps.py.
#include "resources/Bitmaps.h"

#include "platform/Resources.h"

#include "resources/bitmaps/beaker.xpm"
#include "resources/bitmaps/icon_1.xpm"
#include "resources/bitmaps/piston.xpm"

void RegisterBitmaps() {
  platform::RegisterBitmap("BEAKER", beaker_xpm);
  platform::RegisterBitmap("PISTON", piston_xpm);
  platform::RegisterIcon("ICON_1", icon_1_xpm);
}
