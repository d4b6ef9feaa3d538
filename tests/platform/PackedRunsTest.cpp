// The page's compiled-in stamps are packed runs (platform/PackedRuns.h): every stamp the
// desktop makes must come back run for run, in order, and a table cut short must be refused
// rather than read past its end.
#include "platform/PackedRuns.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <vector>

#include "platform/EllipseStamps.h"
#include "platform/TextStamps.h"

namespace {

using platform::Stamp;
using platform::StampRun;

void ExpectSameRuns(const std::vector<StampRun>& want, const std::vector<StampRun>& got) {
  ASSERT_EQ(want.size(), got.size());
  for (std::size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(want[i].y, got[i].y) << "run " << i;
    EXPECT_EQ(want[i].x0, got[i].x0) << "run " << i;
    EXPECT_EQ(want[i].x1, got[i].x1) << "run " << i;
    EXPECT_EQ(want[i].ink, got[i].ink) << "run " << i;
  }
}

std::vector<StampRun> RoundTrip(const std::vector<StampRun>& runs, std::size_t* size = nullptr) {
  std::vector<std::uint8_t> bytes;
  platform::PackRuns(runs, bytes);
  Stamp stamp;
  const std::size_t read = platform::UnpackRuns(bytes, runs.size(), stamp);
  EXPECT_EQ(read, bytes.size());
  if (size) *size = bytes.size();
  return stamp.Runs();
}

TEST(PackedRuns, StampsTheProgramMakesComeBackRunForRun) {
  std::size_t runs = 0, bytes = 0;
  for (int scale : {1, 2, 3}) {
    for (const char* text : {"O", "Volume (liters):", "P (atm)", "\xd8\xa7\xd9\x84\xd8\xb6"}) {
      const auto& want = platform::TextStampFor(text, scale).strokes.Runs();
      std::size_t size = 0;
      ExpectSameRuns(want, RoundTrip(want, &size));
      runs += want.size(), bytes += size;
    }
    const Stamp ellipse = platform::MakeEllipseStamp(40, 40, scale);
    ExpectSameRuns(ellipse.Runs(), RoundTrip(ellipse.Runs()));
  }
  // The reason for packing: a glyph's run fits in about three bytes, not eight.
  ASSERT_GT(runs, 0u);
  EXPECT_LT(static_cast<double>(bytes) / static_cast<double>(runs), 3.5);
}

TEST(PackedRuns, RunsFarApartBackwardsAndAtTheLimits) {
  const std::vector<StampRun> runs = {
      {0, 0, 1, 0},
      {0, 5, 6, 1},
      {-3, -40, -2, 0},
      {-3, -1, 400, 1},
      {20000, 0, 30000, 0},
      {2, 7, 8, 1},
      {2, 3, 4, 0},  // back along a row
      {INT_MAX - 1, INT_MIN, INT_MAX, 1},
      {INT_MIN, INT_MIN, INT_MIN + 1, 0},
  };
  ExpectSameRuns(runs, RoundTrip(runs));
}

TEST(PackedRuns, TableCutShortIsRefusedWithoutReadingPastIt) {
  const std::vector<StampRun> runs = {{0, 0, 300, 0}, {1, 2, 9, 1}, {40, 100, 200, 0}};
  std::vector<std::uint8_t> bytes;
  platform::PackRuns(runs, bytes);
  for (std::size_t size = 0; size < bytes.size(); ++size) {
    // A buffer of exactly `size` bytes, so that a sanitizer build sees any read beyond.
    const std::vector<std::uint8_t> cut(bytes.begin(), bytes.begin() + size);
    Stamp stamp;
    EXPECT_EQ(platform::UnpackRuns(cut, runs.size(), stamp), 0u) << size << " bytes";
  }
  // A number that never ends is refused as well.
  const std::vector<std::uint8_t> endless(12, 0xff);
  Stamp stamp;
  EXPECT_EQ(platform::UnpackRuns(endless, 1, stamp), 0u);
}

}  // namespace
