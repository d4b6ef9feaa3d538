#include "platform/Controls.h"
#include "platform/Window.h"
#include "platform/qt/NativeWindow.h"
#include "platform/qt/ScrollBarWidget.h"

namespace platform {

void ScrollBar::ShowState() {
  if (NativeControl* widget = native()) static_cast<NativeScrollBar*>(widget)->ShowState();
}

void ScrollBar::SetAccessibleValue(std::string_view words) {
  accessibleValue_ = words;
  if (NativeControl* widget = native()) {
    static_cast<NativeScrollBar*>(widget)->SetSpokenValue(QString::fromStdString(accessibleValue_));
  }
}

NativeControl* ScrollBar::CreateNative() {
  QWidget* canvas = Parent() ? Parent()->native()->Canvas() : nullptr;
  if (!canvas) return nullptr;
  auto* widget = new NativeScrollBar(this, canvas);
  PlaceControlWidget(*widget, Geometry(), accessibleName_);
  return widget;
}

}  // namespace platform
