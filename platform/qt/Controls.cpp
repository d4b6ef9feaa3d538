#include "platform/Controls.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <memory>
#include <optional>

#include "platform/Backend.h"
#include "platform/Window.h"
#include "platform/qt/NativeControl.h"
#include "platform/qt/NativeWindow.h"
#include "platform/qt/PlainTextRun.h"

namespace platform {
namespace {

class NativeStaticText final : public QLabel, public NativeControl {
 public:
  NativeStaticText(const std::string& text, QWidget* parent) : QLabel(parent) {
    // Shown as given: no markup, no mnemonics.
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Opaque on the window's white, as a static control paints its own background.
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::WindowText, Qt::black);
    setPalette(palette);
    setAutoFillBackground(true);
    setText(QString::fromStdString(text));
  }
  QWidget* Widget() override { return this; }
  void Detach() override {}

  void ChangeText(const QString& text) {
    changes_ = true;
    setText(text);
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    if (std::optional<QGlyphRun> run = QuickRun()) {
      QPainter painter(this);
      QPalette colours = palette();
      colours.setCurrentColorGroup(isActiveWindow() ? QPalette::Active : QPalette::Inactive);
      painter.setPen(colours.color(foregroundRole()));
      painter.drawGlyphRun(contentsRect().topLeft(), *run);
      return;
    }
    QLabel::paintEvent(event);
  }

 private:
  // A value text is written anew on every tick of a tour step, and laying it out is most
  // of its paint. A text that has changed once is painted from the font's pairs of
  // characters instead; one that never changes (a caption) keeps Qt's own paint and costs
  // the start nothing.
  std::optional<QGlyphRun> QuickRun() {
    if (!changes_ || !isEnabled() || layoutDirection() != Qt::LeftToRight || frameWidth() != 0 ||
        margin() != 0 || indent() > 0) {
      return std::nullopt;
    }
    if (!runs_ || !runs_->Serves(font(), *this)) {
      runs_ = PlainTextRun::Shared(font(), *this);
    }
    return runs_->For(text());
  }

  bool changes_ = false;
  std::shared_ptr<PlainTextRun> runs_;
};

}  // namespace

// --- Control ---------------------------------------------------------------------------------

void Control::SetAccessibleName(std::string_view name) {
  accessibleName_ = name;
  if (native_) native_->Widget()->setAccessibleName(QString::fromStdString(accessibleName_));
}

void Control::Repaint() {
  if (native_) native_->Widget()->repaint();
}

// --- StaticText ------------------------------------------------------------------------------

NativeControl* StaticText::CreateNative() {
  QWidget* canvas = Parent() ? Parent()->native()->Canvas() : nullptr;
  if (!canvas) return nullptr;
  auto* widget = new NativeStaticText(text_, canvas);
  PlaceControlWidget(*widget, Geometry(), accessibleName_);
  return widget;
}

// --- the portable controls' hooks -----------------------------------------------------------

namespace backend {

void ForgetControl(Window& parent, const Control& control) {
  parent.native()->RemoveChild(&control);
}

void DisposeNative(NativeControl& native) {
  native.Dispose();
}

// Without an accessible name of its own, the label is read by its text, and Qt tells
// screen readers when it changes.
void ShowText(const StaticText& text) {
  static_cast<NativeStaticText*>(text.native())->ChangeText(QString::fromStdString(text.GetText()));
}

}  // namespace backend

// --- system metrics ------------------------------------------------------------------------

int GetSystemMetrics(int index) {
  if (index != SM_CYHSCROLL) return 0;
  // Without a GUI application there is no style to ask; a usual bar height serves.
  if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return 16;
  return QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
}

}  // namespace platform
