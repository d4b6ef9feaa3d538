// The page's controls follow the look by the stylesheet (web/molvap.css, html.contrast);
// the page also says whether the browser asks for more contrast.
#include "platform/Look.h"

#include "platform/web/PageImports.h"

namespace platform {

void StyleControls(Look look) {
  molvap_page_look(look == Look::Contrast ? 1 : 0);
}

bool SystemAsksForContrast() {
  return molvap_page_system_contrast() != 0;
}

}  // namespace platform
