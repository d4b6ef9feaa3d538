// StepMolecule on a real window: bounces, partners, the collision's draws and signs, what
// is drawn and erased, and the outline repair.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "animation/MoleculeGeometry.h"
#include "tests/animation/StepFixture.h"
#include "tests/common/PaintedText.h"

namespace {

using MoleculeStep = StepFixture;

TEST_F(MoleculeStep, OneMoleculeMovesAndIsRedrawnInBlue) {
  window->lab.MoleculeCount = 1;
  Place(1, x, y, 4, -3);
  DrawBlueGlyph(x, y);  // as a paint would have shown it
  ASSERT_GT(BlueAt(x, y), 0);
  ASSERT_GT(window->lab.GlyphWidth, 0);

  Place(1, x, y, 30, -3);  // far enough that the old and new glyphs do not overlap
  EXPECT_EQ(StepOne(1), 0);
  EXPECT_EQ(M(1).X, x + 30);
  EXPECT_EQ(M(1).Y, y - 3);
  EXPECT_EQ(BlueAt(x, y), 0);  // erased in white
  EXPECT_GT(BlueAt(x + 30, y - 3), 0);
}

TEST_F(MoleculeStep, InactiveMoleculeMovesButIsNeitherDrawnErasedNorAPartner) {
  window->lab.MoleculeCount = 1;
  Place(2, x, y, 30, 1);
  DrawBlueGlyph(x, y);
  const int before = BlueAt(x, y);
  ASSERT_GT(before, 0);

  EXPECT_EQ(StepOne(2), 0);
  EXPECT_EQ(M(2).X, x + 30);
  EXPECT_EQ(M(2).Y, y + 1);
  EXPECT_EQ(BlueAt(x, y), before);      // not erased
  EXPECT_EQ(BlueAt(x + 30, y + 1), 0);  // not drawn

  // Molecule 1 lands on molecule 2, which is past the count and so is no partner.
  Place(1, x + 29, y, 1, 1);
  EXPECT_EQ(StepOne(1), 0);
  EXPECT_EQ(M(2).DX, 30);
  EXPECT_EQ(M(2).X, x + 30);
}

// The partner is redrawn before the mover: its erase in white at its old place, right
// under the mover's new one, must not bite the mover's fresh glyph.
TEST_F(MoleculeStep, MoversGlyphIsWholeAfterItsPartnersEraseOverlapsIt) {
  const std::vector<InkPixel> glyph = TextInk("O");
  ASSERT_FALSE(glyph.empty());
  for (unsigned seed : {11u, 12u, 13u}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    window->lab.MoleculeCount = 2;
    Place(1, x, y, 2, 3);          // the partner
    Place(2, x - 1, y - 1, 1, 1);  // lands on the partner's pixel
    DrawBlueGlyph(x, y);
    DrawBlueGlyph(x - 1, y - 1);
    platform::SeedRandom(seed);
    ASSERT_EQ(StepOne(2), 1);
    ASSERT_EQ(M(2).X, x);
    ASSERT_EQ(M(2).Y, y);

    int bitten = 0;
    for (const InkPixel& p : glyph) bitten += Pixel(x + p.dx, y + p.dy) != scene::kMoleculeBlue;
    EXPECT_EQ(bitten, 0) << "of " << glyph.size() << " pixels of the mover's glyph";

    // Clean the place for the next round.
    platform::DeviceContext dc = window->GetDC();
    dc.FillRect({x - 20, y - 20, x + 40, y + 40}, platform::WHITE_BRUSH);
    window->ReleaseDC(dc);
  }
}

TEST_F(MoleculeStep, TwoMoleculesOnOnePixelCollideAtARightAngle) {
  window->lab.MoleculeCount = 2;
  Place(1, x, y, 2, 3);          // the partner
  Place(2, x - 1, y - 1, 1, 1);  // lands on the partner's pixel
  platform::SeedRandom(11);
  EXPECT_EQ(StepOne(2), 1);
  const int next = platform::Random(1000);

  // Alpha is pi/2, so theta = pi - beta for both: over pi/2, the vertical sense is kept,
  // and the horizontal one reverses. The partner's pairs are drawn first.
  platform::SeedRandom(11);
  const Pair partner = DrawPair(9);
  const Pair mover = DrawPair(9);
  EXPECT_EQ(platform::Random(1000), next) << "exactly two sets of pairs were drawn";

  EXPECT_EQ(M(1).DX, -partner.a);
  EXPECT_EQ(M(1).DY, partner.b);
  EXPECT_EQ(M(1).X, x - partner.a);  // pushed by its new velocity, no bound test
  EXPECT_EQ(M(1).Y, y + partner.b);
  EXPECT_EQ(M(2).DX, -mover.a);
  EXPECT_EQ(M(2).DY, mover.b);
  EXPECT_EQ(M(2).X, x);  // the mover's place is not changed by the collision
  EXPECT_EQ(M(2).Y, y);
  EXPECT_GT(BlueAt(M(1).X, M(1).Y), 0);
  EXPECT_GT(BlueAt(x, y), 0);
}

struct TieCase {
  const char* name;
  // Places relative to (x, y) and velocities; the mover's is before its move.
  int partnerX, partnerY, partnerDX, partnerDY;
  int moverX, moverY, moverDX, moverDY;
};

class MoleculeStepTie : public StepFixture, public ::testing::WithParamInterface<TieCase> {};

TEST_P(MoleculeStepTie, PartnerLeavesRightAndUpMoverOnlyTurnsVertically) {
  const TieCase& c = GetParam();
  window->lab.MoleculeCount = 2;
  Place(1, x + c.partnerX, y + c.partnerY, c.partnerDX, c.partnerDY);
  Place(2, x + c.moverX, y + c.moverY, c.moverDX, c.moverDY);
  platform::SeedRandom(23);
  EXPECT_EQ(StepOne(2), 1);
  const int next = platform::Random(1000);

  platform::SeedRandom(23);
  const Pair partner = DrawPair(9);
  EXPECT_EQ(platform::Random(1000), next) << "only the partner's pairs are drawn";

  EXPECT_EQ(M(1).DX, partner.a);
  EXPECT_EQ(M(1).DY, -partner.b);
  EXPECT_EQ(M(1).X, x + c.partnerX + partner.a);
  EXPECT_EQ(M(1).Y, y + c.partnerY - partner.b);
  EXPECT_EQ(M(2).DX, c.moverDX);
  EXPECT_EQ(M(2).DY, -c.moverDY);
  EXPECT_EQ(M(2).X, x + c.moverX + c.moverDX);  // its own move stands
  EXPECT_EQ(M(2).Y, y + c.moverY + c.moverDY);
}

INSTANTIATE_TEST_SUITE_P(Ties, MoleculeStepTie,
                         ::testing::Values(
                             // On one row, a partner at 45 degrees: theta = 2 ArcTan(1) - 0 = pi/2.
                             TieCase{"PartnerAtRightAngle", 2, 0, -2, 2, -1, -1, 1, 1},
                             // On one pixel, both headed the same way: equal angles.
                             TieCase{"EqualAngles", 0, 0, -2, -3, -2, -3, 2, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MoleculeStep, LowestIndexedNearMoleculeIsThePartner) {
  window->lab.MoleculeCount = 6;
  Place(1, x + 40, y, 1, 1);
  Place(3, x - 40, y, 1, 1);
  Place(2, x + 2, y + 2, 1, 1);
  Place(4, x, y + 1, 1, 1);
  Place(6, x, y, 1, 1);
  Place(5, x - 1, y - 1, 1, 1);  // lands on (x, y), near 2, 4 and 6
  const Molecule four = M(4), six = M(6);
  EXPECT_EQ(StepOne(5), 2);
  EXPECT_EQ(M(4).X, four.X);
  EXPECT_EQ(M(4).DX, four.DX);
  EXPECT_EQ(M(6).X, six.X);
  EXPECT_EQ(M(6).DX, six.DX);

  // The partner may come after the mover.
  Place(1, x - 1, y - 1, 1, 1);
  Place(2, x + 40, y + 20, 1, 1);
  Place(3, x + 1, y - 1, 1, 1);
  Place(4, x + 2, y + 2, 1, 1);
  EXPECT_EQ(StepOne(1), 3);
}

struct BounceCase {
  const char* name;
  enum Bound { Right, Floor, Piston, Corner } bound;  // what the mover runs into
};

class MoleculeStepBounce : public StepFixture, public ::testing::WithParamInterface<BounceCase> {};

TEST_P(MoleculeStepBounce, NoCollisionInAStepThatBounced) {
  const auto bound = GetParam().bound;
  const int gw = window->lab.GlyphWidth, gh = window->lab.GlyphHeight;
  const int right = window->lab.VesselRight - gw;   // largest corner x
  const int floor = window->lab.VesselBottom - gh;  // largest corner y
  const int top = window->lab.VesselTop;
  int sx = x, sy = y, dx = 1, dy = 1;
  if (bound == BounceCase::Right || bound == BounceCase::Corner) sx = right - 1, dx = 2;
  if (bound == BounceCase::Floor || bound == BounceCase::Corner) sy = floor - 1, dy = 2;
  if (bound == BounceCase::Piston) sy = top + 1, dy = -2;

  window->lab.MoleculeCount = 2;
  Place(2, sx, sy, dx, dy);
  // Where the bounce leaves it: mirrored about the start on each bounced axis.
  Molecule expected = M(2);
  ASSERT_TRUE(animation::MoveAndBounce(expected, {window->lab.VesselLeft, window->lab.VesselRight,
                                                  window->lab.VesselTop, window->lab.VesselBottom, gw, gh}))
      << "the setup must bounce";
  Place(1, expected.X, expected.Y, 3, 3);  // waiting right where it ends up

  EXPECT_EQ(StepOne(2), 0);
  EXPECT_EQ(M(2).X, expected.X);
  EXPECT_EQ(M(2).Y, expected.Y);
  EXPECT_EQ(M(2).DX, expected.DX);
  EXPECT_EQ(M(2).DY, expected.DY);
  EXPECT_EQ(M(1).DX, 3);
  EXPECT_EQ(M(1).DY, 3);
  if (bound == BounceCase::Right || bound == BounceCase::Corner) {
    EXPECT_EQ(M(2).X, sx - dx);
    EXPECT_EQ(M(2).DX, -dx);
  }
  if (bound != BounceCase::Right) {
    EXPECT_EQ(M(2).Y, sy - dy);
    EXPECT_EQ(M(2).DY, -dy);
  }
}

INSTANTIATE_TEST_SUITE_P(Bounds, MoleculeStepBounce,
                         ::testing::Values(BounceCase{"RightWall", BounceCase::Right},
                                           BounceCase{"Floor", BounceCase::Floor},
                                           BounceCase{"Piston", BounceCase::Piston},
                                           BounceCase{"BothAxes", BounceCase::Corner}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MoleculeStep, WithoutTheBounceTheSameMeetingIsACollision) {
  window->lab.MoleculeCount = 2;
  Place(2, x, y, 2, 2);
  Place(1, x + 2, y + 2, 3, 3);
  EXPECT_EQ(StepOne(2), 1);
  EXPECT_NE(M(1).X, x + 2);
}

TEST_F(MoleculeStep, PartnerWithAHigherIndexMovesTwiceInTheFrame) {
  window->lab.MoleculeCount = 2;
  Place(1, x - 1, y - 1, 1, 1);  // steps onto (x, y)
  Place(2, x + 2, y, -1, 2);
  platform::SeedRandom(5);
  Frame();

  platform::SeedRandom(5);
  const Pair partner = DrawPair(9);
  const Pair mover = DrawPair(9);
  // The partner leaves to the right and down (theta over pi/2, vertical sense kept), is
  // pushed once by the collision and once more by its own step.
  EXPECT_EQ(M(2).DX, partner.a);
  EXPECT_EQ(M(2).DY, partner.b);
  EXPECT_EQ(M(2).X, x + 2 + 2 * partner.a);
  EXPECT_EQ(M(2).Y, y + 2 * partner.b);
  // The mover's angle is exactly pi/2: both of its components reverse.
  EXPECT_EQ(M(1).DX, -mover.a);
  EXPECT_EQ(M(1).DY, -mover.b);
  EXPECT_EQ(M(1).X, x);
  EXPECT_EQ(M(1).Y, y);
}

TEST_F(MoleculeStep, SpeedsAfterACollisionFollowTheTemperature) {
  window->lab.MoleculeCount = 2;
  for (const int temperature : {200, 298, 400}) {
    window->lab.gas.temperature = static_cast<std::int16_t>(temperature);
    const int n = animation::CollisionSpeedBound(temperature);
    int largest = 0;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
      Place(1, x, y, 2, 3);
      Place(2, x - 1, y - 1, 1, 1);
      platform::SeedRandom(seed);
      ASSERT_EQ(StepOne(2), 1);
      for (const int k : {1, 2}) {
        for (const int v : {int{M(k).DX}, int{M(k).DY}}) {
          EXPECT_GE(std::abs(v), 1) << temperature;
          EXPECT_LE(std::abs(v), n - 1) << temperature;
          largest = std::max(largest, std::abs(v));
        }
      }
    }
    EXPECT_EQ(largest, n - 1) << "the whole range 1..N-1 is drawn at " << temperature;
  }
}

TEST_F(MoleculeStep, FrameWithoutActiveMoleculesStillRestoresTheOutline) {
  const int top = client.bottom - 260;
  // Rub the vessel out, as erasing glyphs would.
  {
    platform::DeviceContext dc = window->GetDC();
    dc.FillRect({half - 5, top + 30, half + 210, top + 260}, platform::WHITE_BRUSH);
    window->ReleaseDC(dc);
  }
  const MoleculeArray before = window->lab.Molecules;
  Frame();

  const auto black = scene::kBlack;
  for (int row = top + 40; row <= top + 249; ++row) {
    ASSERT_EQ(Pixel(half, row), black) << row;
    ASSERT_EQ(Pixel(half + 199, row), black) << row;
  }
  for (int column = half; column <= half + 199; ++column) {
    ASSERT_EQ(Pixel(column, top + 248), black) << column;
    ASSERT_EQ(Pixel(column, top + 249), black) << column;
  }
  for (int column = half + 1; column <= half + 199; ++column) {
    ASSERT_EQ(Pixel(column, top + 250), black) << column;
  }
  // Line ends are left out: the floor drawn back stops short of the left wall's foot.
  EXPECT_NE(Pixel(half, top + 250), black);
  EXPECT_NE(Pixel(half, top + 39), black);
  EXPECT_NE(Pixel(half + 100, top + 251), black);
  EXPECT_EQ(CountPixels(half - 5, top + 30, half + 210, top + 260, scene::kMoleculeBlue), 0);
  for (int k = 1; k <= kMoleculeCapacity; ++k) {
    EXPECT_NE(M(k).X, before[k].X) << "molecule " << k << " moves though unseen";
  }
}

}  // namespace
