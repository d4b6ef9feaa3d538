#pragma once
// A dialog built from a template in dialog units keeps the template's arrangement, but a
// translation's texts may need more room than the English ones the units were chosen for.
// Inside the platform layer only.
#include <QRect>
#include <QSize>
#include <QWidget>
#include <vector>

namespace platform {

struct PlacedControl {
  QWidget* widget = nullptr;
  QRect rect;          // where the template puts it
  bool panel = false;  // a panel frames the controls inside it and holds no text
};

// Grows every control whose text does not fit to what the text needs, moves the controls
// beside and below a grown one so that none of them meet, lets each panel keep framing
// what it framed, and returns the dialog's size (`templateSize` or more). A control whose
// text fits keeps its place and size: where every text fits, nothing moves.
QSize GrowToTexts(std::vector<PlacedControl>& controls, QSize templateSize);

// Mirrors every control's place across a dialog `width` wide, for a right-to-left
// language: absolute places are not turned round by Qt's layout direction.
void MirrorPlaces(const std::vector<PlacedControl>& controls, int width);

}  // namespace platform
