#include "settings/RateWindow.h"

#include <algorithm>
#include <string>

#include "platform/DeviceContext.h"
#include "platform/Dialogs.h"
#include "resources/PaintedTexts.h"
#include "resources/ResourceNames.h"
#include "resources/CommandIds.h"

namespace {

// The bar runs from slowest on the left to fastest on the right, so its position is the rate
// turned round. Worked out wide: a rate from the settings file may be any 16-bit number,
// and its speed number must not wrap.
int SpeedNumber(int rate) {
  return 101 - rate;
}

// Between painted texts that a translation's length moved aside.
constexpr int kGap = 6;

int TextWidth(const platform::MarkedText& text) {
  const platform::DeviceContext measure(nullptr);
  return measure.GetTextExtent(platform::Tr(text)).cx;
}

// The speed number stands right of "Rate: ", at x = 100 unless a longer translation of it
// needs the room.
int RateTextLeft() {
  return std::max(100, 10 + TextWidth(resources::kRateLabel) + kGap);
}

// "fastest" stands at x = 185, unless a translation of "slowest" reaches it: then it follows
// after that.
int FastestLeft() {
  return std::max(185, 5 + TextWidth(resources::kRateSlowest) + kGap);
}

}  // namespace

RateWindow::RateWindow(platform::Window* parent, std::int16_t rate, SettingsStore& settings)
    : platform::Window(parent,
                       // TRANSLATORS: the title of the small window that sets the speed.
                       std::string(platform::Tr("rate window", "Change Rate"))),
      Rate(rate),
      settings_(settings) {
  SetCaptionOnlyStyle();
  SetMenu(resources::kRateMenu);
  RateText = std::make_unique<platform::StaticText>(
      this, ID_RATE_TEXT, std::to_string(SpeedNumber(Rate)), RateTextLeft(), 70, 180, 15);
  RateBar = std::make_unique<platform::ScrollBar>(this, ID_RATE_BAR, 10, 50, 198);
  RateBar->SetPageMagnitude(1);
  // The ends' names are painted beside the bar, where a screen reader cannot find them: the
  // name carries which way is faster.
  RateBar->SetAccessibleName(platform::Tr("screen reader", "Animation speed, slowest to fastest"));
}

RateWindow::~RateWindow() = default;

void RateWindow::Paint(platform::DeviceContext& dc) {
  dc.TextOut(5, 35, platform::Tr(resources::kRateSlowest));
  dc.TextOut(FastestLeft(), 35, platform::Tr(resources::kRateFastest));
  dc.TextOut(10, 70, platform::Tr(resources::kRateLabel));
}

void RateWindow::OnCommand(int commandId) {
  if (commandId == CM_RETURN) {
    Return();
    return;
  }
  platform::Window::OnCommand(commandId);
}

void RateWindow::OnChildNotify(int controlId) {
  if (controlId == ID_RATE_BAR) {
    RateBarChanged();
    return;
  }
  platform::Window::OnChildNotify(controlId);
}

void RateWindow::RateBarChanged() {
  const int position = RateBar->GetPosition();
  Rate = static_cast<std::int16_t>(SpeedNumber(position));
  RateText->SetText(std::to_string(position));
}

void RateWindow::Return() {
  if (const int error = settings_.Write(Rate); error != 0) platform::FatalError(error);
  ShowWindow(platform::SW_HIDE);
  if (Parent() != nullptr) Parent()->SetFocus();
}
