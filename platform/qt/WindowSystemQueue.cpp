/*
 * Posts a message to the window's frame as a Qt event, delivered later by the event loop; false
 * when there is no frame or no application.
 */
#include "platform/WindowSystemQueue.h"

#include <QCoreApplication>

#include "platform/qt/NativeWindow.h"

namespace platform {

bool HandToWindowSystem(Window& window, unsigned message) {
  QMainWindow* frame = window.native() ? window.native()->Widget() : nullptr;
  if (!frame || !QCoreApplication::instance()) return false;
  QCoreApplication::postEvent(frame, new PostedMessageEvent(message));
  return true;
}

}  // namespace platform
