#pragma once
// Inside the platform layer: the widget of a ScrollBar.
//
// Every user action goes through ScrollBar::UserAction, so the mouse, the keyboard and the
// tests all move the bar by the same rules: the object moves itself (by its own page step,
// not Qt's, which only sizes the thumb), updates this widget and notifies its parent, and
// once more when the scroll ends. Programmatic changes are never reported back.
#include <QRect>
#include <QScrollBar>
#include <QStyleOptionSlider>

#include "platform/Controls.h"
#include "platform/qt/NativeControl.h"
#include "platform/qt/ScrollBarTrack.h"

namespace platform {

class NativeScrollBar final : public QScrollBar, public NativeControl {
 public:
  NativeScrollBar(ScrollBar* bar, QWidget* parent);

  QWidget* Widget() override { return this; }
  void Detach() override { bar_ = nullptr; }
  // Shows the object's range and position.
  void ShowState();
  // The words a screen reader gives for the value; empty when the program gave none.
  QString SpokenValue() const { return spokenValue_; }
  void SetSpokenValue(const QString& words);
  // A position asked for by assistive technology: a user's move of the thumb, and its end.
  void UserSetsPosition(double position);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void sliderChange(SliderChange change) override;
  bool event(QEvent* event) override;

 private:
  void OnAction(int action);
  void EndScroll();

  // The bar as the style draws it now, whatever the pointer is doing.
  QStyleOptionSlider QuietOption() const;

  ScrollBar* bar_;
  bool pressed_ = false;      // the left button went down on the bar
  Qt::MouseButtons buttons_;  // the buttons held since a press on the bar
  ScrollBarTrack track_;
  QRect shownThumb_;    // where the last paint drew the thumb
  int shownValue_ = 0;  // and for which value
  int actions_ = 0;     // user actions reported so far
  QString spokenValue_;
};

}  // namespace platform
