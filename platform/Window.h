#pragma once
// Window objects. A window is constructed as a plain object; its native window and the
// windows of its child objects (controls, owned pop-ups) come into being in Create(),
// children in the order they were constructed, after which SetupWindow() runs.
//
// Each window shows a backing store: an image of its client area, white when created
// or erased. Paint() draws into it when an invalidation asked for it; other drawing
// goes through GetDC() at any time.
#include <memory>
#include <string>
#include <string_view>

#include "platform/DeviceContext.h"
#include "platform/ResourceName.h"
#include "platform/Types.h"

namespace platform {

class Control;
class Menu;
class NativeWindow;  // defined inside the platform layer

class Window {
 public:
  // `parent` owns nothing here: the derived class owns its child objects as fields.
  // A window with a parent is an owned pop-up (a top-level window that stays with it).
  Window(Window* parent, std::string title);
  virtual ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // --- hooks -------------------------------------------------------------------------
  // The standard set-up creates the child windows; overrides call it first.
  virtual void SetupWindow();
  virtual void Paint(DeviceContext& dc);
  // WM_DESTROY; the standard handler does nothing.
  virtual void OnDestroy();
  // A menu command or accelerator.
  virtual void OnCommand(int commandId);
  // A child control's notification (a scroll bar moved by the user).
  virtual void OnChildNotify(int controlId);
  // A message posted with Application::PostMessage.
  virtual void OnMessage(unsigned message);
  // WM_SIZE: the client area has taken a new size (GetClientRect gives it), after the
  // backing store has followed it and the whole window has been invalidated with erase.
  // Also called while the window is first shown; the standard handler does nothing.
  virtual void OnSize() {}
  virtual bool CanClose() { return true; }

  // --- life ----------------------------------------------------------------------------
  void Create();
  bool IsCreated() const;
  // The standard exit command: asks CanClose(), then destroys the window.
  void CloseWindow();
  void Destroy();

  // --- attributes ------------------------------------------------------------------------
  const std::string& Title() const { return title_; }
  Window* Parent() const { return parent_; }
  // Loads a registered menu by name and makes it this window's menu.
  bool SetMenu(std::string_view menuName);
  // The program's own menu; a name that is not registered stops the program.
  void SetMenu(MenuName menuName);
  Menu* GetMenu();
  void DrawMenuBar();
  void EnableMenuItem(int commandId, unsigned flags);
  void CheckMenuItem(int commandId, unsigned flags);
  // Sets the icon from a registered icon's name.
  void SetIcon(std::string_view iconName);
  void SetIcon(IconName iconName);  // a name that is not registered stops the program
  // What a screen reader says about the client area, whose picture it cannot read.
  void SetAccessibleDescription(std::string_view description);
  // For an owned pop-up: a title bar and border only (no system menu, no sizing).
  void SetCaptionOnlyStyle();

  // --- operations ------------------------------------------------------------------------
  void ShowWindow(int command);
  bool IsVisible() const;
  // Position in screen coordinates, size of the whole window.
  void MoveWindow(int x, int y, int width, int height, bool repaint);
  void SetFocus();
  bool HasFocus() const;
  Rect GetClientRect() const;
  // Marks the whole client area for painting; with `erase` the background comes first.
  void InvalidateRect(bool erase);
  // Runs any pending paint now and shows the backing store (used before a long wait).
  void UpdateWindow();
  DeviceContext GetDC();
  // Ends the context's use and schedules the window to show what was drawn.
  void ReleaseDC(DeviceContext& dc);

  // --- inspection (tests, accessibility) -------------------------------------------
  // The colour of the backing store at client pixel (x, y), in logical pixels.
  ColorRef PixelAt(int x, int y) const;
  // The device pixel ratio the backing store is drawn at.
  double DevicePixelRatio() const;
  NativeWindow* native() const { return native_.get(); }

 private:
  friend class Control;
  friend class NativeWindow;
  void AddChild(Control* child);
  void AddOwnedWindow(Window* window);

  Window* parent_;
  std::string title_;
  std::unique_ptr<NativeWindow> native_;
};

}  // namespace platform
