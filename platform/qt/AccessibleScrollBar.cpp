#include "platform/qt/AccessibleScrollBar.h"

#include "platform/qt/ScrollBarWidget.h"

namespace platform {
namespace {

QAccessibleInterface* MakeAccessible(const QString&, QObject* object) {
  if (auto* bar = dynamic_cast<NativeScrollBar*>(object)) return new AccessibleScrollBar(bar);
  return nullptr;
}

}  // namespace

AccessibleScrollBar::AccessibleScrollBar(NativeScrollBar* bar)
    : QAccessibleWidget(bar, QAccessible::ScrollBar) {}

void AccessibleScrollBar::Install() {
  static const bool installed = [] {
    QAccessible::installFactory(MakeAccessible);
    return true;
  }();
  (void)installed;
}

NativeScrollBar* AccessibleScrollBar::Bar() const {
  return static_cast<NativeScrollBar*>(widget());
}

void* AccessibleScrollBar::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
  return QAccessibleWidget::interface_cast(type);
}

QString AccessibleScrollBar::text(QAccessible::Text type) const {
  const QString spoken = Bar()->SpokenValue();
  switch (type) {
    case QAccessible::Value:
      return spoken.isEmpty() ? QString::number(Bar()->value()) : spoken;
    case QAccessible::Description:
      if (!spoken.isEmpty()) return spoken;
      break;
    default:
      break;
  }
  return QAccessibleWidget::text(type);
}

QVariant AccessibleScrollBar::currentValue() const {
  return Bar()->value();
}

void AccessibleScrollBar::setCurrentValue(const QVariant& value) {
  bool ok = false;
  const double wanted = value.toDouble(&ok);
  if (ok) Bar()->UserSetsPosition(wanted);
}

QVariant AccessibleScrollBar::maximumValue() const {
  return Bar()->maximum();
}

QVariant AccessibleScrollBar::minimumValue() const {
  return Bar()->minimum();
}

QVariant AccessibleScrollBar::minimumStepSize() const {
  return Bar()->singleStep();
}

}  // namespace platform
