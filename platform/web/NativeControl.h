#pragma once
// The page's element for a control: made when the parent window is created, told every
// change of the control's state, and removed with it.
namespace platform {

class Control;

class NativeControl {
 public:
  explicit NativeControl(Control& control) : control(control) {}
  virtual ~NativeControl() = default;
  // The element stays on the page until the page is left; the program's state no longer
  // reaches it.
  void Dispose() { delete this; }
  Control& control;
};

}  // namespace platform
