#pragma once
// The browser's side of a platform::Window: its backing store, its controls and owned
// windows, its menu's state, and the paint it owes. The main window is the page's canvas;
// an owned window is a frame the page draws over it.
#include <memory>
#include <string>
#include <vector>

#include "platform/BackingStore.h"
#include "platform/Window.h"

namespace platform {

class Control;
class WindowMenu;

class NativeWindow {
 public:
  explicit NativeWindow(Window& window);
  ~NativeWindow();

  bool IsCreated() const { return created_; }
  bool IsMain() const;
  void Create();
  void Destroy();

  void Resize(int width, int height);
  void Invalidate(bool erase);
  // Runs the paint an invalidation asked for, then puts what was drawn on the page.
  void PaintIfDue();
  void ShowDrawn();
  // Tells the page the window's caption, place and whether it shows (owned windows).
  void SendFrame() const;
  void SendDescription() const;

  Window& window;
  std::shared_ptr<BackingStore> store = std::make_shared<BackingStore>();
  std::vector<Control*> controls;
  std::vector<Window*> owned;
  std::unique_ptr<WindowMenu> menu;
  bool visible = false;
  bool destroyed = false;
  bool focused = false;
  int x = 0, y = 0;
  // What a screen reader says about the picture (Window::SetAccessibleDescription).
  std::string description;
  // The page's number for this window: 0 for the main window.
  int pageId = 0;

  // Every created window, for the pump's paint pass.
  static std::vector<NativeWindow*>& All();

 private:
  bool created_ = false;
  bool paintDue_ = false;
  bool eraseDue_ = false;
};

}  // namespace platform
