#include <algorithm>

#include "platform/Types.h"
#include "shell/LabWindow.h"

namespace {

// The rate window's contents (the two captions, the bar and the speed number) need about
// this much room with its title and menu bars; a very small main window would otherwise
// give a rate window too small to use.
constexpr int kMinRateWindowWidth = 230;
constexpr int kMinRateWindowHeight = 170;

}  // namespace

void LabWindow::ChangeRate() {
  RateWin->RateBar->SetRange(1, 100);
  RateWin->RateBar->SetPosition(101 - RateWin->Rate);

  const platform::Rect client = GetClientRect();
  const int w = client.right;
  const int h = client.bottom;
  RateWin->MoveWindow(w / 2, h / 2, std::max(w / 2, kMinRateWindowWidth),
                      std::max(h / 2, kMinRateWindowHeight), true);
  RateWin->ShowWindow(platform::SW_SHOWNORMAL);
}
