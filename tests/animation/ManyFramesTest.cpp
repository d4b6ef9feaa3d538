// Fifty active molecules over many frames: they stay in the vessel, speeds stay in range,
// and a fixed seed gives a fixed layout.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>

#include "animation/MoleculeGeometry.h"
#include "tests/animation/StepFixture.h"

namespace {

using ManyFrames = StepFixture;

std::uint64_t LayoutHash(const MoleculeArray& molecules) {
  std::uint64_t hash = 1469598103934665603ULL;  // FNV-1a
  const auto mix = [&](int value) {
    for (int byte = 0; byte < 2; ++byte) {
      hash ^= static_cast<std::uint64_t>((value >> (8 * byte)) & 0xFF);
      hash *= 1099511628211ULL;
    }
  };
  for (int k = 1; k <= kMoleculeCapacity; ++k) {
    mix(molecules[k].X);
    mix(molecules[k].Y);
    mix(molecules[k].DX);
    mix(molecules[k].DY);
  }
  return hash;
}

TEST_F(ManyFrames, AllFiftyStayInsideTheVesselAndFollowAFixedSeed) {
  // The gas space and the glyph are fixed here rather than taken from the screen and the
  // font, so that the layout depends on the step's own arithmetic and the seed alone.
  window->lab.VesselLeft = 400;
  window->lab.VesselRight = 600;
  window->lab.VesselTop = 480;
  window->lab.VesselBottom = 700;
  window->lab.GlyphWidth = 11;
  window->lab.GlyphHeight = 15;
  window->lab.MoleculeCount = 50;
  window->lab.gas.temperature = 298;
  const int n = animation::CollisionSpeedBound(298);

  // Crowded on purpose: many collisions, many partners pushed towards the walls.
  platform::SeedRandom(2024);
  for (int k = 1; k <= kMoleculeCapacity; ++k) {
    const int dx = (platform::Random(5) + 1) * (platform::Random(2) == 0 ? -1 : 1);
    const int dy = (platform::Random(5) + 1) * (platform::Random(2) == 0 ? -1 : 1);
    Place(k, 420 + platform::Random(150), 600 + platform::Random(40), dx, dy);
  }

  // A step ends inside the bounds or at most one step beyond them, and a collision may
  // push the partner one more step of at most N - 1 pixels.
  const int slack = 2 * (n - 1);
  for (int frame = 1; frame <= 400; ++frame) {
    Frame();
    for (int k = 1; k <= kMoleculeCapacity; ++k) {
      const Molecule& m = M(k);
      ASSERT_GE(m.X, 400 - slack) << "molecule " << k << " frame " << frame;
      ASSERT_LE(m.X, 600 - 11 + slack) << "molecule " << k << " frame " << frame;
      ASSERT_GE(m.Y, 480 - slack) << "molecule " << k << " frame " << frame;
      ASSERT_LE(m.Y, 700 - 15 + slack) << "molecule " << k << " frame " << frame;
      ASSERT_GE(std::abs(m.DX), 1) << "molecule " << k << " frame " << frame;
      ASSERT_LE(std::abs(m.DX), n - 1) << "molecule " << k << " frame " << frame;
      ASSERT_GE(std::abs(m.DY), 1) << "molecule " << k << " frame " << frame;
      ASSERT_LE(std::abs(m.DY), n - 1) << "molecule " << k << " frame " << frame;
    }
  }
  // This pins determinism, not correctness: the same seed and the same starting layout
  // must always give this layout after 400 frames. It changes only when the order of the
  // random draws or the step's arithmetic changes; recompute it deliberately then.
  EXPECT_EQ(LayoutHash(window->lab.Molecules), 3040061061404906730ULL);
}

}  // namespace
