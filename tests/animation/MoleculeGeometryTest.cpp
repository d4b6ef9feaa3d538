// The arithmetic of a molecule step without a window: the look-ahead bounce, nearness, the
// collision speed bound, the rebound angles and the signs they give.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "animation/MoleculeGeometry.h"

namespace {

using animation::GasSpace;

constexpr double kPi = std::numbers::pi;

// Corners may go from x 100 to 289 and from y 400 to 585 for an 11 x 15 glyph.
constexpr GasSpace kSpace{100, 300, 400, 600, 11, 15};

struct BounceCase {
  const char* name;
  Molecule before;
  Molecule after;
  bool bounced;
};

class MoveAndBounceTable : public ::testing::TestWithParam<BounceCase> {};

TEST_P(MoveAndBounceTable, EndsWhereExpected) {
  const BounceCase& c = GetParam();
  Molecule m = c.before;
  EXPECT_EQ(animation::MoveAndBounce(m, kSpace), c.bounced);
  EXPECT_EQ(m.X, c.after.X);
  EXPECT_EQ(m.Y, c.after.Y);
  EXPECT_EQ(m.DX, c.after.DX);
  EXPECT_EQ(m.DY, c.after.DY);
}

INSTANTIATE_TEST_SUITE_P(
    Bounds, MoveAndBounceTable,
    ::testing::Values(
        BounceCase{"Free", {150, 500, 3, -2}, {153, 498, 3, -2}, false},
        // One step further would reach 290, past 300 - 11: mirrored about the old place.
        BounceCase{"RightWall", {284, 500, 3, 1}, {281, 501, -3, 1}, true},
        BounceCase{"RightWallExactlyReached", {283, 500, 3, 1}, {286, 501, 3, 1}, false},
        BounceCase{"LeftWall", {104, 500, -3, 1}, {107, 501, 3, 1}, true},
        BounceCase{"LeftWallExactlyReached", {106, 500, -3, 1}, {103, 501, -3, 1}, false},
        BounceCase{"Floor", {150, 582, 1, 2}, {151, 580, 1, -2}, true},
        BounceCase{"FloorExactlyReached", {150, 581, 1, 2}, {151, 583, 1, 2}, false},
        BounceCase{"Piston", {150, 404, 1, -3}, {151, 407, 1, 3}, true},
        BounceCase{"CornerBothAxes", {284, 582, 3, 2}, {281, 580, -3, -2}, true},
        // A molecule far outside (a window made smaller) is sent back the way it came.
        BounceCase{"FarOutsideLeft", {20, 500, 2, 1}, {18, 501, -2, 1}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MoveAndBounce, PositionsWrapAsSixteenBitValuesDo) {
  // Unsigned 16-bit corners wrap around; the comparison is made on the wrapped place.
  constexpr GasSpace wide{0, 200, 0, 200, 11, 15};
  Molecule m{65534, 10, 3, 1};
  EXPECT_FALSE(animation::MoveAndBounce(m, wide));
  EXPECT_EQ(m.X, 1);

  // The most negative velocity reverses onto itself; the result is still well defined.
  Molecule extreme{40000, 10, -32768, 1};
  EXPECT_TRUE(animation::MoveAndBounce(extreme, wide));
  EXPECT_EQ(extreme.DX, -32768);
  EXPECT_EQ(extreme.X, 7232);
}

TEST(AreNear, AtMostTwoPixelsApartOnEachAxis) {
  const struct {
    int dx, dy;
    bool near;
  } cases[] = {{0, 0, true},  {2, 2, true},  {-2, -2, true}, {2, -2, true},
               {3, 0, false}, {0, 3, false}, {-3, 1, false}, {1, -3, false}};
  for (const auto& c : cases) {
    const Molecule a{1000, 1000, 1, 1};
    const Molecule b{static_cast<std::uint16_t>(1000 + c.dx),
                     static_cast<std::uint16_t>(1000 + c.dy), 1, 1};
    EXPECT_EQ(animation::AreNear(a, b), c.near) << c.dx << "," << c.dy;
    EXPECT_EQ(animation::AreNear(b, a), c.near) << c.dx << "," << c.dy;
  }
  // Differences of unsigned corners are taken as signed numbers, not as wrapped ones.
  EXPECT_FALSE(animation::AreNear(Molecule{0, 5, 1, 1}, Molecule{65535, 5, 1, 1}));
}

TEST(CollisionSpeedBound, FollowsTheTemperature) {
  EXPECT_EQ(animation::CollisionSpeedBound(200), 6);
  EXPECT_EQ(animation::CollisionSpeedBound(298), 9);
  EXPECT_EQ(animation::CollisionSpeedBound(400), 12);
  EXPECT_EQ(animation::CollisionSpeedBound(250), 8);  // 2.5 + 5.0 = 7.5 rounds up
  // Below the reachable range the draw of non-zero magnitudes would never end.
  EXPECT_EQ(animation::CollisionSpeedBound(0), 2);
  EXPECT_EQ(animation::CollisionSpeedBound(-300), 2);
}

TEST(ReboundAngles, TwoMoleculesOnOnePixelMeetAtARightAngle) {
  const Molecule mover{500, 500, 3, 4};
  const Molecule partner{500, 500, -1, 2};
  const auto angles = animation::ComputeReboundAngles(mover, partner);
  EXPECT_DOUBLE_EQ(angles.alpha, kPi / 2);
  EXPECT_DOUBLE_EQ(angles.mover, kPi - std::atan(4.0 / 3.0));
  EXPECT_DOUBLE_EQ(angles.partner, kPi - std::atan(2.0));
  EXPECT_FALSE(animation::IsTie(angles));
}

TEST(ReboundAngles, SlopeSignsChooseTheFormula) {
  // Partner below and to the right: the line between them has a positive slope (1/2).
  const double alpha = std::atan(0.5);
  const Molecule mover{100, 100, 2, 1};  // velocity slope positive: 2 alpha - beta
  {
    const Molecule partner{102, 101, 1, 1};  // positive too
    const auto a = animation::ComputeReboundAngles(mover, partner);
    EXPECT_DOUBLE_EQ(a.alpha, alpha);
    EXPECT_DOUBLE_EQ(a.partner, 2 * alpha - kPi / 4);
    EXPECT_DOUBLE_EQ(a.mover, 2 * alpha - std::atan(0.5));
  }
  {
    const Molecule partner{102, 101, 1, -1};  // negative: 2 beta - alpha
    const auto a = animation::ComputeReboundAngles(mover, partner);
    EXPECT_DOUBLE_EQ(a.partner, 2 * (kPi / 4) - alpha);
  }
  {
    const Molecule partner{98, 101, -2, 2};  // line slope negative, velocity slope negative
    const auto a = animation::ComputeReboundAngles(mover, partner);
    EXPECT_DOUBLE_EQ(a.partner, 2 * a.alpha - kPi / 4);
    EXPECT_DOUBLE_EQ(a.mover, 2 * std::atan(0.5) - a.alpha);
  }
  {
    // A molecule with no horizontal speed puts both on 2 alpha - beta.
    const Molecule still{100, 100, 0, 3};
    const Molecule partner{102, 101, 1, -1};
    const auto a = animation::ComputeReboundAngles(still, partner);
    EXPECT_DOUBLE_EQ(a.mover, 2 * alpha - kPi / 2);
    EXPECT_DOUBLE_EQ(a.partner, 2 * alpha - kPi / 4);
  }
}

TEST(ReboundAngles, TiesAreExactComparisons) {
  // Same row (slope 0) and a partner moving at 45 degrees: 2 ArcTan(1) - 0 is pi/2 in
  // double precision, so the tie holds.
  const auto level =
      animation::ComputeReboundAngles(Molecule{100, 100, 1, 1}, Molecule{102, 100, -2, 2});
  EXPECT_EQ(level.partner, kPi / 2);
  EXPECT_TRUE(animation::IsTie(level));

  // Equal headings give equal angles.
  const auto same =
      animation::ComputeReboundAngles(Molecule{100, 100, 2, 3}, Molecule{100, 100, -2, -3});
  EXPECT_TRUE(animation::IsTie(same));

  // Nearly equal headings do not.
  const auto near =
      animation::ComputeReboundAngles(Molecule{100, 100, 2, 3}, Molecule{100, 100, 3, 5});
  EXPECT_FALSE(animation::IsTie(near));
}

TEST(SetReboundSigns, HorizontalReversesVerticalDependsOnTheAngle) {
  const struct {
    std::int16_t oldDX, oldDY;
    double theta;
    std::int16_t dx, dy;
  } cases[] = {
      // theta inside 0..pi/2: both components reverse; zero comes out positive.
      {2, 5, 1.0, -3, -4},
      {-2, -5, 1.0, 3, 4},
      {0, 0, 1.0, 3, 4},
      {2, 5, 0.0, -3, -4},  // the ends of the range are inside it
      {2, 5, kPi / 2, -3, -4},
      // theta outside: vertical keeps its sense.
      {2, 5, 2.0, -3, 4},
      {2, -5, 2.0, -3, -4},
      {-2, -5, -0.1, 3, -4},
      {-2, 0, 3.0, 3, 4},
  };
  for (const auto& c : cases) {
    Molecule m{0, 0, 3, 4};
    animation::SetReboundSigns(m, c.oldDX, c.oldDY, c.theta);
    EXPECT_EQ(m.DX, c.dx) << c.oldDX << "," << c.oldDY << " theta " << c.theta;
    EXPECT_EQ(m.DY, c.dy) << c.oldDX << "," << c.oldDY << " theta " << c.theta;
  }
}

}  // namespace
