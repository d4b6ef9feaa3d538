#include "platform/qt/ScrollBarWidget.h"

#include <QAccessible>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/Look.h"
#include "platform/qt/AccessibleScrollBar.h"
#include "platform/qt/ContrastColours.h"
#include "platform/qt/ContrastScrollBar.h"

namespace platform {

using Action = ScrollBar::Action;

NativeScrollBar::NativeScrollBar(ScrollBar* bar, QWidget* parent)
    : QScrollBar(Qt::Horizontal, parent), bar_(bar) {
  AccessibleScrollBar::Install();
  spokenValue_ = QString::fromStdString(bar_->accessibleValue_);
  setFocusPolicy(Qt::StrongFocus);
  setSingleStep(1);
  connect(this, &QAbstractSlider::actionTriggered, this, [this](int action) { OnAction(action); });
  ShowState();
}

void NativeScrollBar::ShowState() {
  if (!bar_) return;
  const int low = std::min(bar_->min_, bar_->max_);
  const int high = std::max(bar_->min_, bar_->max_);
  setRange(low, high);
  // Only the thumb's length: a page step of 1 or 2 would make it a sliver.
  const long long span = static_cast<long long>(high) - low;
  setPageStep(static_cast<int>(std::clamp<long long>(span / 10, 1, 1 << 30)));
  setValue(bar_->position_);
}

void NativeScrollBar::SetSpokenValue(const QString& words) {
  if (words == spokenValue_) return;
  spokenValue_ = words;
  // Only the description changes on the Linux bridge: say so, or readers keep the old one.
  QAccessibleEvent event(this, QAccessible::DescriptionChanged);
  QAccessible::updateAccessibility(&event);
}

void NativeScrollBar::UserSetsPosition(double position) {
  if (!bar_ || !std::isfinite(position)) return;
  constexpr double kLowest = std::numeric_limits<int>::min();
  constexpr double kHighest = std::numeric_limits<int>::max();
  bar_->UserAction(Action::Thumb,
                   static_cast<int>(std::clamp(std::round(position), kLowest, kHighest)));
  EndScroll();
}

void NativeScrollBar::OnAction(int action) {
  if (!bar_) return;
  ++actions_;
  // Qt has already moved the slider position (not the value) by its own rules; the object
  // moves by its own and sets the value, which Qt then keeps.
  switch (action) {
    case SliderSingleStepAdd:
      bar_->UserAction(Action::LineRight);
      break;
    case SliderSingleStepSub:
      bar_->UserAction(Action::LineLeft);
      break;
    case SliderPageStepAdd:
      bar_->UserAction(Action::PageRight);
      break;
    case SliderPageStepSub:
      bar_->UserAction(Action::PageLeft);
      break;
    case SliderToMinimum:
      bar_->UserAction(Action::Left);
      break;
    case SliderToMaximum:
      bar_->UserAction(Action::Right);
      break;
    case SliderMove:
      bar_->UserAction(Action::Thumb, sliderPosition());
      break;
    default:
      --actions_;
      break;
  }
}

void NativeScrollBar::EndScroll() {
  if (bar_) bar_->UserAction(Action::EndScroll);
}

void NativeScrollBar::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) pressed_ = true;
  buttons_ = event->buttons();
  QScrollBar::mousePressEvent(event);
}

void NativeScrollBar::mouseReleaseEvent(QMouseEvent* event) {
  buttons_ = event->buttons();
  QScrollBar::mouseReleaseEvent(event);
  if (event->button() == Qt::LeftButton && pressed_) {
    pressed_ = false;
    EndScroll();
  }
}

void NativeScrollBar::keyPressEvent(QKeyEvent* event) {
  // Horizontal bars: PageUp goes left (smaller), PageDown right (larger), whatever the
  // style's inverted controls say.
  Action action;
  switch (event->key()) {
    case Qt::Key_Left:
      action = Action::LineLeft;
      break;
    case Qt::Key_Right:
      action = Action::LineRight;
      break;
    case Qt::Key_PageUp:
      action = Action::PageLeft;
      break;
    case Qt::Key_PageDown:
      action = Action::PageRight;
      break;
    case Qt::Key_Home:
      action = Action::Left;
      break;
    case Qt::Key_End:
      action = Action::Right;
      break;
    default:
      event->ignore();
      return;
  }
  if (event->modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier)) {
    event->ignore();
    return;
  }
  event->accept();
  if (bar_) bar_->UserAction(action);
  EndScroll();
}

void NativeScrollBar::wheelEvent(QWheelEvent* event) {
  const int before = actions_;
  QScrollBar::wheelEvent(event);
  if (actions_ != before) EndScroll();
}

void NativeScrollBar::contextMenuEvent(QContextMenuEvent* event) {
  const int before = actions_;
  QScrollBar::contextMenuEvent(event);
  if (actions_ != before) EndScroll();
}

bool NativeScrollBar::event(QEvent* event) {
  const bool handled = QScrollBar::event(event);
  // Qt's scroll bar counts itself see-through whatever the style; one that the style draws
  // as a solid bar (the platform tests check each pixel) hides the window's drawing
  // beneath, which then need neither be painted first nor shown. The setting is renewed
  // after Qt's own, which comes with a polish or a change of style.
  if (event->type() == QEvent::Polish || event->type() == QEvent::StyleChange) {
    QStyleOptionSlider option;
    initStyleOption(&option);
    setAttribute(Qt::WA_OpaquePaintEvent,
                 !style()->styleHint(QStyle::SH_ScrollBar_Transient, &option, this));
  }
  return handled;
}

QStyleOptionSlider NativeScrollBar::QuietOption() const {
  QStyleOptionSlider option;
  initStyleOption(&option);
  option.subControls = QStyle::SC_All;
  return option;
}

void NativeScrollBar::sliderChange(SliderChange change) {
  // Qt repaints the whole bar for a new value; only the thumb's old and new places change,
  // unless a transient bar shows itself or the thumb reaches or leaves an end.
  if (change == SliderValueChange && !shownThumb_.isNull()) {
    const QStyleOptionSlider option = QuietOption();
    const bool atEnd = value() == minimum() || value() == maximum() || shownValue_ == minimum() ||
                       shownValue_ == maximum();
    if (!atEnd && !style()->styleHint(QStyle::SH_ScrollBar_Transient, &option, this)) {
      update(ScrollBarTrack::MoveArea(shownThumb_, option, this));
      return;
    }
  }
  QScrollBar::sliderChange(change);
}

void NativeScrollBar::paintEvent(QPaintEvent* event) {
  const QStyleOptionSlider option = QuietOption();
  // The pointer's and a pressed part's looks are known only to Qt's own paint.
  const bool quiet = !underMouse() && buttons_ == Qt::NoButton && !isSliderDown();
  bool painted = false;
  if (ActiveLook() == Look::Contrast) {
    QPainter painter(this);
    PaintContrastBar(painter, option, style(), this);
    painted = true;
  } else if (quiet) {
    QPainter painter(this);
    painted = track_.Paint(painter, option, event->region(), this);
  }
  if (!painted) QScrollBar::paintEvent(event);
  shownThumb_ =
      style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, this);
  shownValue_ = value();
  if (!hasFocus()) return;
  // The style draws no focus indication on a scroll bar, and its focus frame elsewhere is a
  // faint tint: a keyboard user needs to find the focused bar at a glance. A solid frame,
  // two pixels wide, in the selection colour, shown however the focus came.
  QPainter painter(this);
  const QColor frame = ActiveLook() == Look::Contrast
                           ? contrast::kFocus
                           : palette().color(QPalette::Active, QPalette::Highlight).darker(120);
  constexpr int kWidth = 2;
  const QRect r = rect();
  painter.fillRect(QRect(r.left(), r.top(), r.width(), kWidth), frame);
  painter.fillRect(QRect(r.left(), r.bottom() - kWidth + 1, r.width(), kWidth), frame);
  painter.fillRect(QRect(r.left(), r.top(), kWidth, r.height()), frame);
  painter.fillRect(QRect(r.right() - kWidth + 1, r.top(), kWidth, r.height()), frame);
}

}  // namespace platform
