// The random generator: bounds, equal chances, and the same numbers from the same seed on
// every standard library.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <random>
#include <vector>

#include "platform/Clock.h"
#include "platform/Random.h"

namespace {

std::vector<int> Draw(int k, int n) {
  std::vector<int> values;
  for (int i = 0; i < n; ++i) values.push_back(platform::Random(k));
  return values;
}

TEST(Random, StaysWithinZeroToKMinusOneAndReachesBothEnds) {
  platform::SeedRandom(7);
  for (int k : {1, 2, 3, 7, 50, 1000, 65536, INT_MAX}) {
    SCOPED_TRACE(k);
    int low = INT_MAX, high = -1;
    for (int value : Draw(k, 20000)) {
      ASSERT_GE(value, 0);
      ASSERT_LT(value, k);
      low = std::min(low, value);
      high = std::max(high, value);
    }
    if (k <= 1000) {
      EXPECT_EQ(low, 0);
      EXPECT_EQ(high, k - 1);
    }
  }
  for (int k : {0, -1, INT_MIN}) EXPECT_EQ(platform::Random(k), 0);
}

// Chi-square against equal chances, 12 cells: beyond 31.3 has odds of 1 in 1000.
TEST(Random, EveryValueComesEquallyOften) {
  platform::SeedRandom(2024);
  constexpr int kCells = 12;
  constexpr int kDraws = 120000;
  std::vector<int> counts(kCells);
  for (int value : Draw(kCells, kDraws)) ++counts[value];
  double chiSquare = 0;
  for (int count : counts) {
    const double expected = kDraws / double{kCells};
    chiSquare += (count - expected) * (count - expected) / expected;
  }
  EXPECT_LT(chiSquare, 31.3);
  // Successive values are not tied: pairs fall in all 144 combinations about equally.
  std::vector<int> pairs(kCells * kCells);
  const auto values = Draw(kCells, kDraws);
  for (int i = 0; i + 1 < kDraws; i += 2) ++pairs[values[i] * kCells + values[i + 1]];
  for (int count : pairs) {
    EXPECT_GT(count, 300);
    EXPECT_LT(count, 540);
  }
}

TEST(Random, TheSameSeedGivesTheSameNumbers) {
  platform::SeedRandom(99);
  const auto first = Draw(50, 200);
  platform::SeedRandom(99);
  EXPECT_EQ(Draw(50, 200), first);
  platform::SeedRandom(100);
  EXPECT_NE(Draw(50, 200), first);
}

// The 64-bit Mersenne twister's 10000th number from its default seed is fixed by the
// C++ standard. A draw below 2^64 mod k is taken again (rejected 1 time in 2^33 for
// this k), so Random(k) is that number mod k on every standard library.
TEST(Random, NumbersFollowTheStandardGeneratorOnEveryLibrary) {
  platform::SeedRandom(std::mt19937_64::default_seed);
  const int k = INT_MAX;
  int value = 0;
  for (int i = 0; i < 10000; ++i) value = platform::Random(k);
  EXPECT_EQ(value, static_cast<int>(9981545732273789042ull % static_cast<std::uint64_t>(k)));
}

TEST(Random, RandomizeSeedsFromTheCurrentClock) {
  platform::Clock& previous = platform::CurrentClock();
  platform::FakeClock clock(4242);
  platform::SetClock(&clock);
  platform::Randomize();
  const auto seeded = Draw(1000, 50);
  platform::SeedRandom(4242);
  EXPECT_EQ(Draw(1000, 50), seeded);
  clock.SetSeed(4243);
  platform::Randomize();
  EXPECT_NE(Draw(1000, 50), seeded);
  platform::SetClock(&previous);
}

}  // namespace
