#pragma once
// Helpers for the window, control, menu, pump and dialog tests: a window that records
// what reaches its hooks, and ways to reach the widgets behind platform objects.
#include <QApplication>
#include <QMainWindow>
#include <QPaintEvent>
#include <QScrollBar>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Controls.h"
#include "platform/Window.h"
#include "platform/qt/NativeControl.h"
#include "platform/qt/NativeWindow.h"

namespace window_test {

constexpr platform::ColorRef kWhite = platform::RGB(255, 255, 255);
constexpr platform::ColorRef kBlack = platform::RGB(0, 0, 0);

// Records every hook call in one shared log, as "<title>:<hook>[:<argument>]".
class RecordingWindow : public platform::Window {
 public:
  RecordingWindow(platform::Window* parent, std::string title, std::vector<std::string>& log)
      : Window(parent, std::move(title)), log_(log) {}

  void SetupWindow() override {
    Window::SetupWindow();
    Record("setup");
    if (onSetup) onSetup();
  }
  void Paint(platform::DeviceContext& dc) override {
    ++paints;
    if (onPaint) onPaint(dc);
  }
  void OnDestroy() override { Record("destroy"); }
  void OnCommand(int id) override {
    commands.push_back(id);
    if (onCommand) onCommand(id);
  }
  void OnChildNotify(int id) override {
    notifications.push_back(id);
    if (onNotify) onNotify(id);
  }
  void OnMessage(unsigned message) override {
    Record("message:" + std::to_string(message));
    if (onMessage) onMessage(message);
  }
  bool CanClose() override { return mayClose; }

  void Record(const std::string& what) { log_.push_back(Title() + ":" + what); }

  int paints = 0;
  bool mayClose = true;
  std::vector<int> commands;
  std::vector<int> notifications;
  std::function<void()> onSetup;
  std::function<void(platform::DeviceContext&)> onPaint;
  std::function<void(int)> onCommand;
  std::function<void(int)> onNotify;
  std::function<void(unsigned)> onMessage;

 private:
  std::vector<std::string>& log_;
};

// The regions of the paint events a widget receives, for as long as the recorder lives.
class PaintRecorder final : public QObject {
 public:
  explicit PaintRecorder(QWidget* widget) { widget->installEventFilter(this); }
  std::vector<QRegion> regions;
  int Paints() const { return static_cast<int>(regions.size()); }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      regions.push_back(static_cast<QPaintEvent*>(event)->region());
    }
    return false;
  }
};

inline QMainWindow* FrameOf(const platform::Window& window) {
  return window.native()->Widget();
}
inline QWidget* CanvasOf(const platform::Window& window) {
  return window.native()->Canvas();
}

inline QScrollBar* WidgetOf(const platform::ScrollBar& bar) {
  return bar.native() ? qobject_cast<QScrollBar*>(bar.native()->Widget()) : nullptr;
}

inline QWidget* WidgetOf(const platform::Control& control) {
  return control.native() ? control.native()->Widget() : nullptr;
}

// Runs `action` on the modal widget as soon as one is up (the timer fires inside its loop).
// Gives up after a while, so that a box that never comes cannot leave a timer running.
inline void WhenModal(std::function<void(QWidget&)> action) {
  auto* timer = new QTimer;
  timer->setInterval(5);
  auto ticksLeft = std::make_shared<int>(2000);
  QObject::connect(timer, &QTimer::timeout, [timer, action, ticksLeft] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal && --*ticksLeft > 0) return;
    timer->stop();
    timer->deleteLater();
    if (modal) action(*modal);
  });
  timer->start();
}

}  // namespace window_test
