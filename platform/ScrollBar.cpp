// The scroll bar's position rules, the same for every window system: each implementation
// only shows the state (ShowState) and creates its native bar.
#include <algorithm>

#include "platform/Controls.h"
#include "platform/Window.h"

namespace platform {
namespace {

// Positions are worked out wide, so that a step past the ends of an extreme range cannot
// overflow, and clamped whichever way round the range was given.
int ClampTo(long long position, int min, int max) {
  const long long low = std::min(min, max);
  const long long high = std::max(min, max);
  return static_cast<int>(std::clamp(position, low, high));
}

}  // namespace

ScrollBar::ScrollBar(Window* parent, int id, int x, int y, int width, int height)
    : Control(parent, id, x, y, width, height != 0 ? height : GetSystemMetrics(SM_CYHSCROLL)) {}

void ScrollBar::SetRange(int min, int max) {
  min_ = min;
  max_ = max;
  position_ = ClampTo(position_, min_, max_);
  ShowState();
}

void ScrollBar::SetPosition(int position) {
  const int clamped = ClampTo(position, min_, max_);
  if (clamped == position_) return;
  position_ = clamped;
  ShowState();
}

void ScrollBar::UserAction(Action action, int thumbPosition) {
  const long long here = position_;
  switch (action) {
    case Action::LineLeft:
      Commit(ClampTo(here - LineMagnitude(), min_, max_));
      break;
    case Action::LineRight:
      Commit(ClampTo(here + LineMagnitude(), min_, max_));
      break;
    case Action::PageLeft:
      Commit(ClampTo(here - page_, min_, max_));
      break;
    case Action::PageRight:
      Commit(ClampTo(here + page_, min_, max_));
      break;
    case Action::Left:
      Commit(std::min(min_, max_));
      break;
    case Action::Right:
      Commit(std::max(min_, max_));
      break;
    case Action::Thumb:
      Commit(ClampTo(thumbPosition, min_, max_));
      break;
    case Action::EndScroll:
      if (Parent()) Parent()->OnChildNotify(Id());
      break;
  }
}

void ScrollBar::Commit(int position) {
  position_ = ClampTo(position, min_, max_);
  ShowState();
  if (Parent()) Parent()->OnChildNotify(Id());
}

}  // namespace platform
