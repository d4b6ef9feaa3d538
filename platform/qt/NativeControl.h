#pragma once
// Inside the platform layer: the window-system side of a child control. The widget is a
// child of its parent window's canvas, which owns it.
#include <QWidget>
#include <string>

#include "platform/Types.h"

namespace platform {

class NativeControl {
 public:
  virtual ~NativeControl() = default;
  virtual QWidget* Widget() = 0;
  // Stops all calls into the control object.
  virtual void Detach() = 0;

  // Detaches and hides the widget and lets the event loop delete it, since this may run
  // inside one of its own handlers.
  void Dispose() {
    Detach();
    QWidget* widget = Widget();
    widget->hide();
    widget->deleteLater();
  }
};

// Places a freshly made control widget as its object describes it, and shows it.
inline void PlaceControlWidget(QWidget& widget, const Rect& geometry,
                               const std::string& accessibleName) {
  widget.setGeometry(geometry.left, geometry.top, geometry.Width(), geometry.Height());
  if (!accessibleName.empty()) widget.setAccessibleName(QString::fromStdString(accessibleName));
  widget.show();
}

}  // namespace platform
