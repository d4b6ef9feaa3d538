#pragma once
// A LabWindow with a clock that takes a snapshot of the window at every frame's wait, so a
// test can see each tick of a tour step as the user would have seen it held on screen.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/Clock.h"
#include "platform/Types.h"
#include "shell/LabWindow.h"
#include "tests/common/LabFixture.h"

struct FrameSnapshot {
  double volume = 0, moles = 0, pressure = 0;
  int temperature = 0;
  int volumeBar = 0, molesBar = 0, temperatureBar = 0, pressureBar = 0;
  std::string volumeText, molesText, temperatureText, pressureText;
  int moleculeCount = 0, pistonHeight = 0, vesselTop = 0;
  MoleculeArray molecules{};
};

FrameSnapshot Snapshot(const LabWindow& window);

// Waits take no time; each wait is one frame of a tour step.
class FrameRecordingClock final : public platform::Clock {
 public:
  double Now() override { return now_; }
  std::uint64_t SeedValue() override { return 7; }
  void WaitUntil(double deadline) override;

  const LabWindow* window = nullptr;
  std::vector<FrameSnapshot> frames;
  // What each wait was asked for, and the time it was asked at.
  struct Wait {
    double askedAt = 0;
    double deadline = 0;
  };
  std::vector<Wait> waits;
  // Runs at each wait, after the snapshot.
  std::function<void()> onWait;

 private:
  double now_ = 5000.0;
};

// A rectangle of client pixels, right and bottom excluded.
struct PixelBox {
  int left = 0, top = 0, right = 0, bottom = 0;
  bool empty() const { return right <= left || bottom <= top; }
  bool operator==(const PixelBox&) const = default;
};
std::ostream& operator<<(std::ostream& out, const PixelBox& box);

class TourFixture : public LabFixture {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The frames that `command` drew.
  std::vector<FrameSnapshot> FramesOf(int command);
  // Runs the tour from Automatic up to the end of `step` (1..6).
  void RunTourTo(int step);

  int ClientBottom() const { return window->GetClientRect().bottom; }
  // The smallest box holding every pixel of `color` inside `area`; empty when none.
  PixelBox ColorBox(const PixelBox& area, platform::ColorRef color) const;
  int CountColor(const PixelBox& area, platform::ColorRef color) const;
  // The graph square in the lower left corner.
  PixelBox GraphSquare() const { return {0, ClientBottom() - 200, 200, ClientBottom()}; }

  FrameRecordingClock recorder;
};

inline constexpr platform::ColorRef kBlack = platform::RGB(0, 0, 0);
inline constexpr platform::ColorRef kWhite = platform::RGB(255, 255, 255);
inline constexpr platform::ColorRef kBlue = platform::RGB(0, 0, 255);
inline constexpr platform::ColorRef kGreen = platform::RGB(0, 255, 0);
inline constexpr platform::ColorRef kRed = platform::RGB(255, 0, 0);
