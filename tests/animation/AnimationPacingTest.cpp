// Pacing of frames by counting WM_ANIMATE messages against the rate.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "tests/animation/StepFixture.h"

namespace {

class AnimationPacing : public StepFixture {
 protected:
  // Sends `messages` animation messages and returns the 1-based numbers of those that
  // drew a frame. Every frame moves molecule 1 (it always has a horizontal speed).
  std::vector<long> Run(long messages) {
    std::vector<long> frames;
    for (long m = 1; m <= messages; ++m) {
      const std::uint16_t before = M(1).X;
      window->AnimateFrame();
      if (M(1).X != before) frames.push_back(m);
    }
    return frames;
  }
};

struct PacingCase {
  const char* name;
  int rate;
  long messages;
  std::vector<long> frames;
};

class AnimationPacingTable : public AnimationPacing,
                             public ::testing::WithParamInterface<PacingCase> {};

TEST_P(AnimationPacingTable, FramesOnTheExpectedMessages) {
  const PacingCase& c = GetParam();
  window->lab.IdleCount = 0;
  window->RateWin->Rate = static_cast<std::int16_t>(c.rate);
  EXPECT_EQ(Run(c.messages), c.frames);
  EXPECT_EQ(window->lab.Rate, c.rate);
  EXPECT_GE(window->lab.IdleCount, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Rates, AnimationPacingTable,
    ::testing::Values(
        // Two frames on consecutive messages in every cycle of 100 x Rate + 2.
        PacingCase{"Fastest", 1, 306, {100, 101, 202, 203, 304, 305}},
        PacingCase{"Slowest", 100, 20004, {10000, 10001, 20002, 20003}},
        PacingCase{"Default", 50, 10004, {5000, 5001, 10002, 10003}},
        // Only the settings file can bring these in.
        PacingCase{"Zero", 0, 5, {1, 2, 3, 4, 5}}, PacingCase{"Negative", -5, 5, {1, 2, 3, 4, 5}},
        PacingCase{"MostNegative", -32768, 3, {1, 2, 3}},
        // 100 x 20000 does not fit the 16-bit counter: the slowest pace it can count.
        PacingCase{"BeyondTheCounter", 20000, 65536, {32766, 32767, 65534, 65535}}),
    [](const auto& info) { return std::string(info.param.name); });

// The pump sleeps until the message that draws the next frame: the count it is told must
// be exactly the one AnimateFrame then takes, from any counter and at any rate.
TEST_P(AnimationPacingTable, MessagesUntilFrameFindsTheNextFrame) {
  const PacingCase& c = GetParam();
  window->RateWin->Rate = static_cast<std::int16_t>(c.rate);
  const int threshold = std::min(100 * c.rate, 32766);
  for (const int counter :
       {-32768, -7, 0, 1, threshold - 1, threshold, threshold + 1, threshold + 2, 32767}) {
    window->lab.IdleCount = static_cast<std::int16_t>(counter);
    const int expected = window->MessagesUntilFrame();
    const std::vector<long> frames = Run(expected);
    ASSERT_FALSE(frames.empty()) << "counter " << counter;
    EXPECT_EQ(frames.front(), expected) << "counter " << counter;
  }
}

TEST_F(AnimationPacing, CounterOutsideItsRangeStartsAgainAtZero) {
  window->RateWin->Rate = 1;
  window->lab.IdleCount = -7;
  EXPECT_EQ(Run(102), (std::vector<long>{101, 102}));
}

TEST_F(AnimationPacing, FasterRateTakesEffectOnTheNextMessage) {
  window->lab.IdleCount = 0;
  window->RateWin->Rate = 50;
  EXPECT_TRUE(Run(3000).empty());
  EXPECT_EQ(window->lab.IdleCount, 3000);

  // The counter stands above the new threshold of 100: the next message resets it, and
  // the first frame at the new rate comes 100 messages after that.
  window->RateWin->Rate = 1;
  EXPECT_EQ(Run(102), (std::vector<long>{101, 102}));
}

TEST_F(AnimationPacing, NoFrameMeansNothingMovesOrIsDrawn) {
  window->lab.MoleculeCount = 1;
  window->lab.IdleCount = 0;
  window->RateWin->Rate = 1;
  const MoleculeArray before = window->lab.Molecules;
  for (int m = 1; m < 100; ++m) window->AnimateFrame();
  for (int k = 1; k <= kMoleculeCapacity; ++k) {
    EXPECT_EQ(M(k).X, before[k].X);
    EXPECT_EQ(M(k).Y, before[k].Y);
  }
  EXPECT_EQ(BlueAt(M(1).X, M(1).Y), 0);
  window->AnimateFrame();  // the hundredth
  EXPECT_GT(BlueAt(M(1).X, M(1).Y), 0);
}

}  // namespace
