#pragma once
// Shared by the keyboard tests: the widget behind a control, and a real main window made
// the active window so that key events go where a user's keys would.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWidget>

#include "platform/Controls.h"
#include "platform/qt/NativeControl.h"
#include "platform/qt/NativeWindow.h"
#include "shell/LabWindow.h"

inline QWidget* WidgetOf(const platform::Control& control) {
  return control.native() ? control.native()->Widget() : nullptr;
}

inline QWidget* CanvasOf(const platform::Window& window) {
  return window.native()->Canvas();
}

// Activates the window's frame and waits until the window system says so.
inline bool Activate(platform::Window& window) {
  QWidget* frame = window.native()->Widget();
  if (!frame) return false;
  frame->activateWindow();
  QApplication::setActiveWindow(frame);
  return QTest::qWaitForWindowActive(frame);
}

// Sends a key press and release to whatever widget has the keyboard focus.
inline void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QWidget* focus = QApplication::focusWidget();
  ASSERT_NE(focus, nullptr) << "no widget has the focus";
  QTest::keyClick(focus, key, modifiers);
}
