#pragma once
// Inside the platform layer: a scroll bar in the look with more contrast. Fusion's bar is
// shades of grey (its thumb 1.6:1 against the track), which a low-vision student or a pale
// projector loses; this one is drawn plainly in the colours of ContrastColours.h, its parts
// where the style places them, so that the mouse finds them where it always did.
#include <QStyleOptionSlider>

class QPainter;
class QStyle;
class QWidget;

namespace platform {

void PaintContrastBar(QPainter& painter, const QStyleOptionSlider& option, const QStyle* style,
                      const QWidget* widget);

}  // namespace platform
