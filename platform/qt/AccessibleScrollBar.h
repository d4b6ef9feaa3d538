#pragma once
// Inside the platform layer: what assistive technology sees of a scroll bar.
//
// A bar's position means nothing to a listener ("Volume, 0"); the program gives each bar
// the words for its value ("0.50 litres, constant"). Qt carries those words as the value
// text, which the Windows and macOS bridges read; its Linux bridge (AT-SPI) has no value
// text and sends only the number, so the words also go out as the bar's description, with
// a change event whenever they change. The number stays the bar's position. A screen
// reader that sets the value moves the bar as a user would: the program hears of it.
#include <QAccessibleWidget>

namespace platform {

class NativeScrollBar;

class AccessibleScrollBar final : public QAccessibleWidget, public QAccessibleValueInterface {
 public:
  explicit AccessibleScrollBar(NativeScrollBar* bar);

  // Makes Qt build this interface for every NativeScrollBar (once per process).
  static void Install();

  void* interface_cast(QAccessible::InterfaceType type) override;
  QString text(QAccessible::Text type) const override;

  QVariant currentValue() const override;
  void setCurrentValue(const QVariant& value) override;
  QVariant maximumValue() const override;
  QVariant minimumValue() const override;
  QVariant minimumStepSize() const override;

 private:
  NativeScrollBar* Bar() const;
};

}  // namespace platform
