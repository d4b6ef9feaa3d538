#pragma once
// Inside the platform layer: what a Window object keeps on the window system's side.
//
// The NativeWindow lives as long as its Window object and holds what must exist before
// the window does (its child objects, menu, icon, style) as well as the window proper,
// which exists from Create() to Destroy(): a top-level QMainWindow whose central "canvas"
// is the client area. The canvas shows the window's backing store and is the parent of the
// child controls.
#include <QEvent>
#include <QMainWindow>
#include <QPointer>
#include <memory>
#include <string>
#include <vector>

#include "platform/BackingStore.h"
#include "platform/Window.h"

namespace platform {

class Control;
class WindowMenu;

// A program message handed to the window system's queue while a modal loop runs.
class PostedMessageEvent : public QEvent {
 public:
  explicit PostedMessageEvent(unsigned message) : QEvent(Kind()), message_(message) {}
  static QEvent::Type Kind();
  unsigned Message() const { return message_; }

 private:
  unsigned message_;
};

class NativeWindow;

class FrameWidget : public QMainWindow {
 public:
  FrameWidget(NativeWindow* owner, QWidget* parent, Qt::WindowFlags flags);
  // Stops all calls into the window object (it is being destroyed).
  void Detach() { owner_ = nullptr; }

 protected:
  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  NativeWindow* owner_;
};

class CanvasWidget : public QWidget {
 public:
  CanvasWidget(NativeWindow* owner, QWidget* parent);
  void Detach() { owner_ = nullptr; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  NativeWindow* owner_;
};

class NativeWindow {
 public:
  explicit NativeWindow(Window& window);
  ~NativeWindow();
  NativeWindow(const NativeWindow&) = delete;
  NativeWindow& operator=(const NativeWindow&) = delete;

  Window& Owner() const { return window_; }
  // The window proper; null before Create() and after Destroy().
  QMainWindow* Widget() const { return frame_; }
  // The client area; null when the window does not exist.
  QWidget* Canvas() const { return canvas_; }
  bool IsCreated() const { return frame_ != nullptr; }
  WindowMenu* GetMenu() const { return menu_.get(); }
  const std::shared_ptr<BackingStore>& Store() const { return store_; }

  // --- child objects, in the order they were constructed --------------------------------
  void AddChild(Control* control);
  void AddOwnedWindow(Window* window);
  void RemoveChild(const Control* control);
  void RemoveOwnedWindow(const Window* window);
  std::vector<Window*> OwnedWindows() const;
  // Creates the child controls' and owned windows' windows, in construction order.
  void CreateChildren();

  // --- the window proper ------------------------------------------------------------------
  void CreateFrame();
  // Destroys the owned windows and the controls' windows, then this window's. `deferred`
  // hands the widgets to the event loop for deletion, for when this may run inside one of
  // their own event handlers.
  void DestroyFrame(bool deferred);
  // From here on the window counts as being destroyed; false when it does not exist or
  // already does.
  bool StartDestroying() {
    if (!IsCreated() || destroyed_) return false;
    destroyed_ = true;
    return true;
  }
  void SetMenu(std::unique_ptr<WindowMenu> menu);
  void SetIcon(std::string iconName);
  void SetAccessibleDescription(const QString& description);
  void SetCaptionOnly();
  // Makes the layout take the window's present size at once, so that the client rectangle
  // is right when the call that changed the size returns.
  void SettleLayout();

  // --- painting ---------------------------------------------------------------------------
  // Gives the backing store the canvas's size and pixel ratio; a change invalidates all.
  void SyncStore();
  void Invalidate(bool erase);
  bool PaintPending() const { return paintPending_; }
  // Runs the paint an invalidation asked for, into the backing store.
  void RunPendingPaint();
  // Shows the backing store now.
  void Present();
  // Schedules the canvas to show the backing store (coalesced).
  void ScheduleShow();
  // Runs a pending paint and copies the backing store to `region` of the canvas.
  void PaintCanvas(QWidget& canvas, const QRegion& region);

  // --- called by the frame --------------------------------------------------------------
  void OnCloseRequest();
  void OnPostedMessage(unsigned message);

 private:
  friend class Window;
  struct Child {
    Control* control = nullptr;
    Window* window = nullptr;
  };
  void ApplyFrameAttributes();
  // The part of `drawn` not hidden under a control that paints all of its own pixels.
  QRegion UncoveredPart(QRegion drawn) const;
  // Drops from the drawn areas what a paint of `shown` has put on the screen.
  void ForgetShown(const QRegion& shown);

  Window& window_;
  std::vector<Child> children_;
  std::unique_ptr<WindowMenu> menu_;
  std::string iconName_;
  QString description_ = QStringLiteral("The picture of the window");
  bool captionOnly_ = false;
  bool destroyed_ = false;  // OnDestroy has run for the present window

  QPointer<FrameWidget> frame_;
  QPointer<CanvasWidget> canvas_;
  std::shared_ptr<BackingStore> store_;
  double storeRatio_ = 0;  // the ratio the store was last sized for, as the canvas gave it
  bool paintPending_ = false;
  bool erasePending_ = false;
  bool showScheduled_ = false;
  // The context of a scheduled show: it goes with this window, and the show with it.
  QObject showContext_;
};

}  // namespace platform
