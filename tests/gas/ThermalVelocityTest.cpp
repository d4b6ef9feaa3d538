// Molecule speeds for a temperature: components 1..k-1 in size with random signs, the
// bound k larger for the temperature bar than for the starting places.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "gas/ThermalVelocity.h"
#include "platform/Random.h"

namespace {

struct Bound {
  int temperature;
  int k;
};

// Over many draws every size 1..k-1 and both signs come up, and nothing else does.
template <typename Draw>
void ExpectComponentsFill(Draw draw, Bound bound) {
  std::set<int> seen;
  for (int n = 0; n < 4000; ++n) {
    Molecule m;
    draw(m, bound.temperature);
    seen.insert(m.DX);
    seen.insert(m.DY);
  }
  std::set<int> expected;
  for (int c = 1; c < bound.k; ++c) expected.insert({c, -c});
  EXPECT_EQ(seen, expected) << "at " << bound.temperature << " K";
}

TEST(DrawThermalVelocity, ComponentsRunUpToKMinusOneWithKFromTOver50PlusTOver100) {
  platform::SeedRandom(11);
  for (Bound b : {Bound{200, 6}, Bound{298, 9}, Bound{350, 11}, Bound{400, 12}}) {
    ExpectComponentsFill(DrawThermalVelocity, b);
  }
}

TEST(DrawStartingVelocity, ComponentsRunUpToKMinusOneWithKFromTOver50) {
  platform::SeedRandom(12);
  for (Bound b : {Bound{200, 4}, Bound{298, 6}, Bound{400, 8}}) {
    ExpectComponentsFill(DrawStartingVelocity, b);
  }
}

// The draws come in a fixed order — the pair until neither is zero, then the sign of DX,
// then the sign of DY — so that a seeded run repeats itself exactly.
TEST(DrawThermalVelocity, DrawsThePairThenTheSigns) {
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    platform::SeedRandom(seed);
    int dx = 0, dy = 0;
    do {
      dx = platform::Random(9);
      dy = platform::Random(9);
    } while (dx == 0 || dy == 0);
    if (platform::Random(2) == 0) dx = -dx;
    if (platform::Random(2) == 0) dy = -dy;
    const int next = platform::Random(1000);

    platform::SeedRandom(seed);
    Molecule m;
    DrawThermalVelocity(m, 298);
    EXPECT_EQ(m.DX, dx) << "seed " << seed;
    EXPECT_EQ(m.DY, dy) << "seed " << seed;
    EXPECT_EQ(platform::Random(1000), next) << "seed " << seed << ": draws left over";
  }
}

TEST(DrawThermalVelocity, LeavesThePlaceAlone) {
  platform::SeedRandom(3);
  Molecule m{123, 456, 0, 0};
  DrawThermalVelocity(m, 400);
  EXPECT_EQ(m.X, 123);
  EXPECT_EQ(m.Y, 456);
}

}  // namespace
