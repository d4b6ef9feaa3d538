// Every text the program paints, read back from the pixels: the labels, the markers and
// the panel's captions as the paint hook draws them, the same and the state graph's names
// in the frames of the tour, and the rate window's captions. Each is compared with the
// expected text drawn alone in the same font, so one letter changed fails.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/Clock.h"
#include "platform/Menu.h"
#include "settings/RateWindow.h"
#include "resources/CommandIds.h"
#include "tests/common/LabFixture.h"
#include "tests/common/PaintedText.h"

using namespace platform;

namespace {

constexpr ColorRef kBlack = RGB(0, 0, 0);
constexpr ColorRef kGreen = RGB(0, 255, 0);
constexpr ColorRef kRed = RGB(255, 0, 0);
constexpr ColorRef kBlue = RGB(0, 0, 255);

enum class Where { Scene, StepOneFrame, StepTwoFrame, RateWindow };

struct PaintedCase {
  Where where;
  TextAt text;
  // Pixels right of the text known to be white there, to catch a longer text.
  int slack;
};

// The texts and where they stand, for a main window whose client area is `client`.
std::vector<PaintedCase> Cases(const Rect& client) {
  const int b = client.bottom;
  const int gx = (client.right - client.left + 120) / 2;  // the panel's origin
  const int gy = client.top + 150;
  const auto label = [](const char* text, int y) {
    return TextAt{text, 10, y, kBlack, TRANSPARENT};
  };
  const auto marker = [](bool variable, int y) {
    return variable ? TextAt{"Variable   ", 220, y, kGreen, OPAQUE}
                    : TextAt{"Constant   ", 220, y, kRed, OPAQUE};
  };
  std::vector<PaintedCase> cases;
  // The labels and the panel's captions are the same in the paint and in both frames.
  for (Where where : {Where::Scene, Where::StepOneFrame, Where::StepTwoFrame}) {
    cases.push_back({where, label("Volume(liters):", 30), 12});
    cases.push_back({where, label("Moles:", 80), 12});
    cases.push_back({where, label("Temperature:", 130), 12});
    cases.push_back({where, label("Pressure:", 180), 12});
    // Step one writes the captions once more, on white, before its ticks.
    const BkMode captions = where == Where::StepOneFrame ? OPAQUE : TRANSPARENT;
    cases.push_back({where, {"Molecular Kinetic Energy", gx, gy + 15, kBlack, captions}, 12});
    // The panel's white square begins 2 pixels left of its axis.
    cases.push_back({where, {"# molecules", gx - 90, gy - 50, kBlack, captions}, 1});
  }
  // The start: moles and pressure vary.
  cases.push_back({Where::Scene, marker(false, 50), 12});
  cases.push_back({Where::Scene, marker(true, 100), 12});
  cases.push_back({Where::Scene, marker(false, 150), 12});
  cases.push_back({Where::Scene, marker(true, 200), 12});
  // Step one plots pressure against moles.
  cases.push_back({Where::StepOneFrame, {"moles", 80, b - 30, kBlue, OPAQUE}, 12});
  cases.push_back({Where::StepOneFrame, {"pressure", 5, b - 100, kBlue, OPAQUE}, 0});
  // Step two: pressure against volume.
  cases.push_back({Where::StepTwoFrame, marker(true, 50), 12});
  cases.push_back({Where::StepTwoFrame, marker(false, 100), 12});
  cases.push_back({Where::StepTwoFrame, marker(false, 150), 12});
  cases.push_back({Where::StepTwoFrame, marker(true, 200), 12});
  cases.push_back({Where::StepTwoFrame, {"volume", 80, b - 30, kBlue, OPAQUE}, 12});
  cases.push_back({Where::StepTwoFrame, {"pressure", 5, b - 100, kBlue, OPAQUE}, 0});
  // The rate window, in its default colours.
  cases.push_back({Where::RateWindow, {"slowest", 5, 35, kBlack, OPAQUE}, 12});
  cases.push_back({Where::RateWindow, {"fastest", 185, 35, kBlack, OPAQUE}, 12});
  cases.push_back({Where::RateWindow, {"Rate: ", 10, 70, kBlack, OPAQUE}, 12});
  return cases;
}

// Waits take no time; the test looks at the window during the first wait of a step.
class PeekingClock final : public Clock {
 public:
  double Now() override { return now_; }
  std::uint64_t SeedValue() override { return 7; }
  void WaitUntil(double deadline) override {
    if (deadline > now_) now_ = deadline;
    if (onFirstWait) std::exchange(onFirstWait, nullptr)();
  }
  std::function<void()> onFirstWait;

 private:
  double now_ = 2000.0;
};

class PaintedTexts : public LabFixture {
 protected:
  void TearDown() override {
    SetClock(&clock);
    LabFixture::TearDown();
  }

  // Checks the texts of `where` on `on`; returns how many were checked.
  int Check(Where where, const Window& on) {
    int checked = 0;
    for (const PaintedCase& c : Cases(window->GetClientRect())) {
      if (c.where != where) continue;
      EXPECT_TRUE(ShowsText(on, c.text, c.slack));
      ++checked;
    }
    return checked;
  }

  // Runs `command` and checks the texts of `where` on the step's first frame.
  void CheckFirstFrameOf(int command, Where where) {
    PeekingClock peeking;
    int checked = 0;
    peeking.onFirstWait = [&] { checked = Check(where, *window); };
    SetClock(&peeking);
    window->OnCommand(command);
    SetClock(&clock);
    EXPECT_GT(checked, 0);
  }
};

TEST_F(PaintedTexts, ThePaintHookWritesTheLabelsTheMarkersAndThePanelsCaptions) {
  window->InvalidateRect(true);
  Repaint();
  EXPECT_EQ(Check(Where::Scene, *window), 10);
}

TEST_F(PaintedTexts, TheTourFramesWriteTheLabelsTheMarkersAndTheGraphsNames) {
  CheckFirstFrameOf(CM_AUTOMATIC, Where::StepOneFrame);
  CheckFirstFrameOf(CM_NEXT, Where::StepTwoFrame);
}

TEST_F(PaintedTexts, TheRateWindowWritesItsCaptions) {
  window->GetMenu()->Choose(CM_CHANGE_RATE);
  window->RateWin->InvalidateRect(true);
  window->RateWin->UpdateWindow();
  EXPECT_EQ(Check(Where::RateWindow, *window->RateWin), 3);
}

}  // namespace
