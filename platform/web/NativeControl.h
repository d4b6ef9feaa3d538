#pragma once
// The page's element for a control: made when the parent window is created, told every
// change of the control's state, and removed with it.
namespace platform {

class Control;

class NativeControl {
 public:
  explicit NativeControl(Control& control) : control(control) {}
  virtual ~NativeControl() = default;
  Control& control;
};

}  // namespace platform
