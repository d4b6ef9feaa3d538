#include <algorithm>

#include "platform/Types.h"
#include "settings/RateWindow.h"

namespace {

// The rate window's contents (the two captions, the bar and the speed number) need about
// this much room with its title and menu bars; a very small main window would otherwise
// give a rate window too small to use.
constexpr int kMinRateWindowWidth = 230;
constexpr int kMinRateWindowHeight = 170;

}  // namespace

void RateWindow::ShowOver(const platform::Rect& ownerClient) {
  RateBar->SetRange(1, 100);
  RateBar->SetPosition(101 - Rate);

  const int w = ownerClient.right;
  const int h = ownerClient.bottom;
  MoveWindow(w / 2, h / 2, std::max(w / 2, kMinRateWindowWidth),
             std::max(h / 2, kMinRateWindowHeight), true);
  ShowWindow(platform::SW_SHOWNORMAL);
}
