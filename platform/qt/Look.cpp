// The desktop's controls in the look with more contrast: grayed menu items and disabled
// texts darker (#595959, 7.0:1 on white and 6.2:1 on the menu bar's grey, where Fusion's
// grey is under 3:1), and the scroll bars drawn by ContrastScrollBar.cpp. The plain look
// is Qt's own palette, put back as it was.
#include <QApplication>
#include <QEvent>
#include <QPalette>
#include <QWidget>
#include <optional>

#include "platform/Look.h"
#include "platform/qt/ContrastColours.h"

namespace platform::backend {
namespace {

// Qt's palette as it stood before the first change of look.
std::optional<QPalette>& PlainPalette() {
  static std::optional<QPalette> plain;
  return plain;
}

}  // namespace

void ShowLook(Look look) {
  auto* application = qobject_cast<QApplication*>(QCoreApplication::instance());
  if (!application) return;
  std::optional<QPalette>& plain = PlainPalette();
  // Nothing is touched until the look first changes, so that the plain look is Qt's very
  // own, pixel for pixel.
  if (look == Look::Plain && !plain) return;
  if (!plain) plain = QApplication::palette();
  QPalette palette = *plain;
  if (look == Look::Contrast) {
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
      palette.setColor(QPalette::Disabled, role, contrast::kGrayed);
    }
    palette.setColor(QPalette::Disabled, QPalette::Light,
                     palette.color(QPalette::Disabled, QPalette::Window));
  }
  QApplication::setPalette(palette);
  // Qt tells the widgets of a new palette only while exec() runs, which the program's own
  // pump never calls: each is told here. The bars draw themselves by the look, which no
  // palette change tells them of, and are drawn again with the rest.
  for (QWidget* widget : QApplication::allWidgets()) {
    QEvent changed(QEvent::ApplicationPaletteChange);
    QCoreApplication::sendEvent(widget, &changed);
    widget->update();
  }
}

// Qt 6.4 tells nothing of a wish for more contrast.
bool SystemAsksForContrast() {
  return false;
}

}  // namespace platform::backend
