// The vessel and piston pictures, the walls over them and the molecules inside.
#include <gtest/gtest.h>

#include <QImage>

#include "resources/bitmaps/beaker.xpm"
#include "resources/bitmaps/piston.xpm"
#include "scene/SceneStyle.h"
#include "tests/scene/ScenePixels.h"

namespace {

platform::ColorRef ColorOf(const QImage& image, int x, int y) {
  const QRgb rgb = image.pixel(x, y);
  return platform::RGB(qRed(rgb), qGreen(rgb), qBlue(rgb));
}

struct PistonCase {
  int pistonHeight;
  int rise;  // how far above the client bottom the piston picture's top edge stands
};

class VesselPaint : public SceneFixture, public ::testing::WithParamInterface<PistonCase> {};

TEST_P(VesselPaint, PicturesAndWallsAtTheirPlacesWithNoTraceOfTheOldPiston) {
  const PistonCase c = GetParam();
  window->lab.MoleculeCount = 0;
  PaintErased();  // the piston first stands at 50
  window->lab.PistonHeight = static_cast<std::int16_t>(c.pistonHeight);
  PaintOver();

  const int vtop = client.bottom - 260;
  const int pistonTop = client.bottom - 60 - c.pistonHeight;
  ASSERT_EQ(pistonTop, client.bottom - c.rise);

  const QImage beaker(beaker_xpm);
  const QImage piston(piston_xpm);
  ASSERT_EQ(beaker.size(), QSize(200, 250));
  ASSERT_EQ(piston.size(), QSize(200, 50));

  int mismatches = 0;
  std::string first;
  for (int y = 0; y < 250; ++y) {
    for (int x = 0; x < 200; ++x) {
      const int pistonRow = vtop + y - pistonTop;
      platform::ColorRef expected =
          pistonRow >= 0 && pistonRow < 50 ? ColorOf(piston, x, pistonRow) : ColorOf(beaker, x, y);
      if ((x == 0 || x == 199) && y >= 40 && y < 235) expected = scene::kBlack;  // the walls
      if (Pixel(half + x, vtop + y) != expected && mismatches++ == 0) {
        first = "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
      }
    }
  }
  EXPECT_EQ(mismatches, 0) << "first at picture pixel " << first;

  // The piston's outline: its first non-white row in the picture appears exactly that far
  // below the top edge, with the picture's own white row above it.
  int edgeRow = -1, edgeColumn = -1;
  for (int y = 0; y < 50 && edgeRow < 0; ++y) {
    for (int x = 1; x < 199; ++x) {
      if (ColorOf(piston, x, y) != scene::kWhite) {
        edgeRow = y;
        edgeColumn = x;
        break;
      }
    }
  }
  ASSERT_GT(edgeRow, 0);
  EXPECT_NE(Pixel(half + edgeColumn, pistonTop + edgeRow), scene::kWhite);
  EXPECT_EQ(Pixel(half + edgeColumn, pistonTop + edgeRow - 1), scene::kWhite);
}

INSTANTIATE_TEST_SUITE_P(Heights, VesselPaint,
                         ::testing::Values(PistonCase{50, 110}, PistonCase{200, 260},
                                           PistonCase{120, 180}));

TEST_F(SceneFixture, OnlyTheCountedMoleculesAreDrawnWhateverTheOthersCoordinates) {
  window->lab.PistonHeight = 200;
  PaintErased();  // measures the glyph
  const int width = window->lab.GlyphWidth, height = window->lab.GlyphHeight;
  ASSERT_GT(width, 0);
  // A grid inside the vessel, clear of the walls and of each other.
  for (int k = 1; k <= kMoleculeCapacity; ++k) {
    window->lab.Molecules[k].X = static_cast<std::uint16_t>(half + 10 + 18 * ((k - 1) % 10));
    window->lab.Molecules[k].Y = static_cast<std::uint16_t>(client.bottom - 200 + 30 * ((k - 1) / 10));
  }
  PaintErased();

  for (const int count : {50, 17, 1, 0, 33}) {
    window->lab.MoleculeCount = static_cast<std::int16_t>(count);
    PaintOver();
    for (int k = 1; k <= kMoleculeCapacity; ++k) {
      const Molecule& m = window->lab.Molecules[k];
      const int blue = Count(m.X, m.Y, m.X + width, m.Y + height, scene::kMoleculeBlue);
      if (k <= count) {
        EXPECT_GT(blue, 0) << "molecule " << k << " of " << count;
      } else {
        EXPECT_EQ(blue, 0) << "molecule " << k << " of " << count;
      }
    }
  }
}

TEST_F(SceneFixture, EveryPaintMeasuresTheGlyph) {
  window->lab.GlyphWidth = 0;
  window->lab.GlyphHeight = 0;
  PaintOver();
  const platform::Size o = Extent("O");
  EXPECT_GT(o.cx, 0);
  EXPECT_GT(o.cy, 0);
  EXPECT_EQ(window->lab.GlyphWidth, o.cx);
  EXPECT_EQ(window->lab.GlyphHeight, o.cy);
}

}  // namespace
