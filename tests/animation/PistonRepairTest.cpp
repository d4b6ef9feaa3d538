// The piston picture under a running animation: a collision may push its partner up past
// the gas space into the piston, where the partner's white erase would cut into the red
// disc and the dark rim. The piston must come out of every step whole, and the molecules
// must move exactly as they always have.
#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <vector>

#include "lab/LabRules.h"
#include "platform/Bitmap.h"
#include "platform/BitmapImage.h"
#include "platform/PixelImage.h"
#include "platform/Random.h"
#include "resources/ResourceNames.h"
#include "scene/SceneLayout.h"
#include "scene/SceneStyle.h"
#include "tests/animation/StepFixture.h"
#include "tests/common/PaintedText.h"

namespace {

class PistonRepair : public StepFixture {
 protected:
  // Moves the piston as the volume bar does, and paints the scene again.
  void SetVolume(double volume) {
    window->lab.gas.volume = volume;
    MovePiston(window->lab, client.bottom);
    window->InvalidateRect(false);
    Repaint();
  }

  platform::Rect PistonPicture() const {
    const int top = SceneLayout(client).PistonPictureTop(window->lab.PistonHeight);
    return {half, top, half + scene::kVesselWidth, top + scene::kPistonPictureHeight};
  }

  // What the scene shows at (px, py) inside the piston picture: the picture's own pixel,
  // except on the two wall columns from the walls' top down, where the walls are drawn in
  // front of the piston's blank corners.
  platform::ColorRef Expected(int px, int py) const {
    const SceneLayout layout(client);
    const bool wall = px == layout.half || px == layout.rightWall;
    if (wall && py >= layout.vesselPictureTop + 40) return scene::kBlack;
    const platform::Rect picture = PistonPicture();
    return platform::ColorOf(piston.image()->image.At(px - picture.left, py - picture.top));
  }

  // Pixels of the piston picture that differ from what it should show, with the first few
  // named.
  ::testing::AssertionResult PistonIsWhole() const {
    const platform::Rect picture = PistonPicture();
    int differing = 0;
    std::ostringstream first;
    for (int py = picture.top; py < picture.bottom; ++py) {
      for (int px = picture.left; px < picture.right; ++px) {
        if (Pixel(px, py) == Expected(px, py)) continue;
        if (++differing <= 5) {
          first << " (" << px - picture.left << "," << py - picture.top << ") shows " << std::hex
                << Pixel(px, py) << " for " << Expected(px, py) << std::dec;
        }
      }
    }
    if (differing == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << differing << " pixels of the piston differ, first at" << first.str();
  }

  int BlueOnPiston() const {
    const platform::Rect p = PistonPicture();
    return CountPixels(p.left, p.top, p.right, p.bottom, scene::kMoleculeBlue);
  }

  const platform::Bitmap piston = platform::LoadBitmap(resources::kPiston);
};

// The repair puts the piston back over each molecule's cell, its glyph's extent at its
// corner; ink outside that cell would be left on the piston.
TEST_F(PistonRepair, TheGlyphsInkLiesInsideItsCell) {
  const std::vector<InkPixel> ink = TextInk(scene::kMoleculeGlyph);
  ASSERT_FALSE(ink.empty());
  for (const InkPixel& p : ink) {
    EXPECT_GE(p.dx, 0);
    EXPECT_LT(p.dx, window->lab.GlyphWidth);
    EXPECT_GE(p.dy, 0);
    EXPECT_LT(p.dy, window->lab.GlyphHeight);
  }
}

// The molecules' layout relative to the gas space's top-left corner, so that it does not
// depend on the client area's size.
std::uint64_t LayoutHash(const Lab& lab) {
  std::uint64_t hash = 1469598103934665603ULL;  // FNV-1a
  const auto mix = [&](int value) {
    for (int byte = 0; byte < 4; ++byte) {
      hash ^= static_cast<std::uint64_t>((value >> (8 * byte)) & 0xFF);
      hash *= 1099511628211ULL;
    }
  };
  for (int k = 1; k <= kMoleculeCapacity; ++k) {
    const Molecule& m = lab.Molecules[k];
    mix(m.X - lab.VesselLeft);
    mix(m.Y - lab.VesselTop);
    mix(m.DX);
    mix(m.DY);
  }
  return hash;
}

struct CrowdCase {
  const char* name;
  double volume;
  int temperature;
  int count;
  unsigned seed;
  // The layout after the run, recorded on the step as it was before the piston was
  // repaired: the repair draws and nothing else, so the motion must not move from it. It
  // follows from the seed, the gas space and the glyph's size (11 x 15 in the default font).
  std::uint64_t layout;
};

// Molecules crowded under the piston at the fastest rate, with the piston at the top, in the
// middle and at the bottom of its travel: collisions push partners up into it again and
// again, and each is erased there on its next step.
TEST_F(PistonRepair, CrowdUnderThePistonLeavesItWholeAndTheMotionUnchanged) {
  const CrowdCase cases[] = {
      {"top, 2.00 L", 2.0, 298, 40, 31, 14213740623472199315ULL},
      {"middle, 1.25 L", 1.25, 400, 50, 32, 9165149331044509914ULL},
      {"bottom, 0.50 L", 0.5, 200, 30, 33, 16169539362317874456ULL},
  };
  constexpr int kFrames = 300;
  for (const CrowdCase& c : cases) {
    SCOPED_TRACE(c.name);
    window->lab.MoleculeCount = 0;
    SetVolume(c.volume);
    ASSERT_EQ(window->lab.PistonHeight, static_cast<int>(c.volume * 100 + 0.5));
    ASSERT_TRUE(PistonIsWhole()) << "as painted";

    window->lab.gas.temperature = static_cast<std::int16_t>(c.temperature);
    window->lab.MoleculeCount = static_cast<std::int16_t>(c.count);
    const int top = window->lab.VesselTop;
    const int left = window->lab.VesselLeft + 2;
    const int width = window->lab.VesselRight - window->lab.GlyphWidth - 2 - left;
    platform::SeedRandom(c.seed);
    for (int k = 1; k <= kMoleculeCapacity; ++k) {
      const int dx = (platform::Random(4) + 1) * (platform::Random(2) == 0 ? -1 : 1);
      // Mostly upwards, so that they keep meeting under the piston.
      const int dy = (platform::Random(4) + 1) * (platform::Random(4) == 0 ? 1 : -1);
      Place(k, left + platform::Random(width), top + platform::Random(12), dx, dy);
    }
    window->InvalidateRect(false);
    Repaint();
    ASSERT_TRUE(PistonIsWhole()) << "with the molecules painted";

    // Frames in which a shown glyph stood with its cell's top above the gas space: its ink
    // then lies on the piston picture.
    int framesIntoPiston = 0;
    for (int frame = 1; frame <= kFrames; ++frame) {
      Frame();
      for (int k = 1; k <= window->lab.MoleculeCount; ++k) {
        if (M(k).Y < top) {
          ++framesIntoPiston;
          break;
        }
      }
    }
    EXPECT_GT(framesIntoPiston, 0) << "no partner was pushed into the piston";
    EXPECT_TRUE(PistonIsWhole());
    EXPECT_EQ(BlueOnPiston(), 0);
    EXPECT_EQ(LayoutHash(window->lab), c.layout);
  }
}

// One partner pushed up into the piston: neither its glyph drawn there nor its erase on the
// next step leaves a mark on the piston, and below the piston the glyph shows as before.
TEST_F(PistonRepair, PartnerPushedIntoThePistonLeavesNoMark) {
  SetVolume(0.5);
  ASSERT_TRUE(PistonIsWhole()) << "as painted";
  window->lab.MoleculeCount = 2;
  const int top = window->lab.VesselTop;
  const int px = half + 90;
  // The partner, just under the piston; the rebound sends it right, away from the place the
  // mover comes from, whose erase would otherwise bite its glyph.
  Place(1, px, top + 1, -1, -3);
  Place(2, px - 12, top + 2, 10, -1);  // lands beside it without reaching a bound
  DrawBlueGlyph(px, top + 1);
  DrawBlueGlyph(px - 12, top + 2);
  platform::SeedRandom(5);
  ASSERT_EQ(StepOne(2), 1);
  ASSERT_LT(M(1).Y, top) << "the collision did not push the partner up";

  EXPECT_TRUE(PistonIsWhole()) << "after the push";
  EXPECT_EQ(BlueOnPiston(), 0) << "after the push";
  // The part of its glyph below the piston is there.
  int inkBelow = 0;
  for (const InkPixel& p : TextInk(scene::kMoleculeGlyph)) {
    const int py = M(1).Y + p.dy;
    if (py < PistonPicture().bottom) continue;
    ++inkBelow;
    EXPECT_EQ(Pixel(M(1).X + p.dx, py), scene::kMoleculeBlue) << p.dx << "," << p.dy;
  }
  EXPECT_GT(inkBelow, 0);

  StepOne(1);  // erases the glyph where the push left it
  EXPECT_TRUE(PistonIsWhole()) << "after the partner's own step";
  EXPECT_EQ(BlueOnPiston(), 0) << "after the partner's own step";
}

}  // namespace
