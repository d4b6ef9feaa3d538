#pragma once
// Child controls. Each keeps its state in the object, so it can be set before its window
// exists (the window is made when the parent is created) and read back at any time.
#include <functional>
#include <string>
#include <string_view>

#include "platform/Types.h"

namespace platform {

class Window;
class NativeControl;  // defined inside the platform layer

class Control {
 public:
  Control(Window* parent, int id, int x, int y, int width, int height);
  virtual ~Control();
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  int Id() const { return id_; }
  Window* Parent() const { return parent_; }
  Rect Geometry() const { return {x_, y_, x_ + width_, y_ + height_}; }
  // Accessible name for screen readers.
  void SetAccessibleName(std::string_view name);
  const std::string& AccessibleName() const { return accessibleName_; }
  // Repaints the control at once.
  void Repaint();
  NativeControl* native() const { return native_; }

 protected:
  friend class NativeWindow;
  virtual NativeControl* CreateNative() = 0;
  void DestroyNative();
  std::string accessibleName_;

 private:
  Window* parent_;
  int id_;
  int x_, y_, width_, height_;
  NativeControl* native_ = nullptr;  // owned by the parent's native window
};

// A horizontal scroll bar. After the bar has moved itself for a user action (arrow, page,
// every thumb position while dragging, top, bottom) it calls the parent's
// OnChildNotify(id), and once more when the scroll ends. Programmatic changes never do.
class ScrollBar : public Control {
 public:
  // A height of 0 takes the system's horizontal scroll bar height.
  ScrollBar(Window* parent, int id, int x, int y, int width, int height = 0);

  void SetRange(int min, int max);
  int GetMin() const { return min_; }
  int GetMax() const { return max_; }
  int GetPosition() const { return position_; }
  // Clamped to the range; nothing happens when the position is already that value.
  void SetPosition(int position);
  void DeltaPos(int delta) { SetPosition(position_ + delta); }
  int LineMagnitude() const { return 1; }
  void SetPageMagnitude(int step) { page_ = step; }
  int PageMagnitude() const { return page_; }
  // What a screen reader gives as the bar's value, in words ("0.50 litres, constant");
  // without it, the position.
  void SetAccessibleValue(std::string_view words);
  const std::string& AccessibleValue() const { return accessibleValue_; }

  // User actions, as the mouse or keyboard produce them (tests drive these too).
  enum class Action { LineLeft, LineRight, PageLeft, PageRight, Left, Right, Thumb, EndScroll };
  void UserAction(Action action, int thumbPosition = 0);

 protected:
  NativeControl* CreateNative() override;

 private:
  friend class NativeScrollBar;
  void Commit(int position);  // position from the user, then notify
  void ShowState();           // the window system shows the range and position
  int min_ = 0, max_ = 100, position_ = 0, page_ = 1;
  std::string accessibleValue_;
};

class StaticText : public Control {
 public:
  StaticText(Window* parent, int id, std::string_view text, int x, int y, int width, int height);
  void SetText(std::string_view text);
  const std::string& GetText() const { return text_; }
  // Runs after every SetText that changed the text, for what must follow it (the words a
  // screen reader gives for a neighbouring bar). A screen reader reads the text itself.
  void OnTextChanged(std::function<void()> handler) { textChanged_ = std::move(handler); }

 protected:
  NativeControl* CreateNative() override;

 private:
  std::string text_;
  std::function<void()> textChanged_;
};

int GetSystemMetrics(int index);

}  // namespace platform
