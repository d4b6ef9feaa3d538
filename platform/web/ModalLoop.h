#pragma once
// The page's modal loop. While a box or the dialog is up, the handler that asked for it is
// suspended in the middle of its call (web/suspend.js) and the page runs the box. The
// desktop's modal loops go on dispatching the program's messages and painting the windows
// beneath, and the program relies on it: the tour invalidates the scene just before each of
// its boxes. Here that is done at once as the box comes up, and again for every call the
// page makes while the box stays up (a change of the page's size); the idle hook does not
// run until the box is closed, as on the desktop.
namespace platform {

class Application;

// For as long as a box or the dialog is up on the page; dispatches and paints first.
class PageModalLoop {
 public:
  PageModalLoop();
  ~PageModalLoop();
  PageModalLoop(const PageModalLoop&) = delete;
  PageModalLoop& operator=(const PageModalLoop&) = delete;

 private:
  const PageModalLoop* outer_;
};

bool InPageModalLoop();

// What the modal loop does for a call the page makes while the box is up: the queued
// messages, then the paints they and the call asked for; no idle pass.
void RunModalLoopPass(Application& application);

}  // namespace platform
