#include "platform/web/ModalLoop.h"

#include <cstdint>

#include "platform/Application.h"
#include "platform/Check.h"

namespace platform {
namespace {

// The innermost loop's object lives in the frame of the suspended call that shows the box.
const PageModalLoop* innermost = nullptr;

// Whether the caller's frame lies below `frame` on the stack, which grows down.
bool StackBelow(const void* frame) {
  volatile char here = 0;
  return reinterpret_cast<std::uintptr_t>(&here) < reinterpret_cast<std::uintptr_t>(frame);
}

}  // namespace

PageModalLoop::PageModalLoop() : outer_(innermost) {
  innermost = this;
  if (Application* application = Application::Current()) application->ProcessPending();
}

PageModalLoop::~PageModalLoop() {
  innermost = outer_;
}

bool InPageModalLoop() {
  return innermost != nullptr;
}

void RunModalLoopPass(Application& application) {
  // The suspension leaves the stack pointer where the suspended call had it (it skips that
  // call's epilogues), so a call the page makes meanwhile runs beneath the suspended frames
  // and leaves them whole. Were that ever not so, this call would be overwriting them.
  MOLVAP_CHECK(StackBelow(innermost), "a call beside a suspended box runs over its frames");
  application.ProcessPending();
}

}  // namespace platform
