// The desktop's controls in the look with more contrast: grayed menu items and disabled
// texts darker (#595959, 7.0:1 on white and 6.2:1 on the menu bar's grey, where Fusion's
// grey is under 3:1), and the scroll bars drawn by ContrastScrollBar.cpp. The plain look
// is Qt's own palette, put back as it was.
#include <QApplication>
#include <QEvent>
#include <QPalette>
#include <QWidget>
#include <iterator>
#include <optional>
#include <vector>

#include "platform/Look.h"
#include "platform/qt/ContrastColours.h"

namespace platform {
namespace {

// The palettes the look changes: the application's, and those a platform theme may give
// the menu bar and the menus of their own (the desktop's themes under X do), which win
// over the application's.
constexpr const char* kClasses[] = {nullptr, "QMenuBar", "QMenu"};

// Qt's palettes as they stood before the first change of look, in kClasses' order.
std::optional<std::vector<QPalette>>& PlainPalettes() {
  static std::optional<std::vector<QPalette>> plain;
  return plain;
}

QPalette WithContrast(QPalette palette) {
  for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
    palette.setColor(QPalette::Disabled, role, contrast::kGrayed);
  }
  // The chosen item's highlight, under white text: 7.4:1 where Fusion's blue is 3.7:1.
  palette.setColor(QPalette::Highlight, contrast::kFocus);
  palette.setColor(QPalette::HighlightedText, QColor(0xFF, 0xFF, 0xFF));
  // No etched light copy under a grayed text.
  palette.setColor(QPalette::Disabled, QPalette::Light,
                   palette.color(QPalette::Disabled, QPalette::Window));
  return palette;
}

}  // namespace

void StyleControls(Look look) {
  auto* application = qobject_cast<QApplication*>(QCoreApplication::instance());
  if (!application) return;
  auto& plain = PlainPalettes();
  // Nothing is touched until the look first changes, so that the plain look is Qt's very
  // own, pixel for pixel.
  if (look == Look::Plain && !plain) return;
  if (!plain) {
    plain.emplace();
    for (const char* name : kClasses) plain->push_back(QApplication::palette(name));
  }
  for (std::size_t i = 0; i < std::size(kClasses); ++i) {
    const QPalette& own = (*plain)[i];
    QApplication::setPalette(look == Look::Contrast ? WithContrast(own) : own, kClasses[i]);
  }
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

}  // namespace platform
