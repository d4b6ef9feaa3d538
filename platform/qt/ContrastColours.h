#pragma once
// Inside the platform layer: the colours of the desktop's controls in the look with more
// contrast, the same as the page's (web/molvap.css, html.contrast).
#include <QColor>

namespace platform::contrast {

// A grayed item's text: 7.0:1 on white, 6.2:1 on the menu bar's #EFEFEF.
inline const QColor kGrayed{0x59, 0x59, 0x59};
// A scroll bar: a white track in a black frame, black arrows, and a thumb of dark grey,
// 11:1 against the track, in a black border.
inline const QColor kTrack{0xFF, 0xFF, 0xFF};
inline const QColor kFrame{0x00, 0x00, 0x00};
inline const QColor kThumb{0x3C, 0x3C, 0x3C};
// The focus frame round a bar: 7.4:1 on white.
inline const QColor kFocus{0x1A, 0x4F, 0xB8};

}  // namespace platform::contrast
