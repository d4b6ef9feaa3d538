#pragma once
#include <QWidget>

namespace platform {

// When a modal box closes, the owner takes the keyboard back. A window manager usually
// does this; without one the main window's mnemonics would stay dead until it is clicked.
inline void ReturnFocus(QWidget* owner) {
  if (owner && owner->isVisible()) owner->window()->activateWindow();
}

}  // namespace platform
