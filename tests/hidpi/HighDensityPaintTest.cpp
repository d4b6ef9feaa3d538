// The whole scene painted on a screen at two device pixels per logical pixel: everything
// stands where it stands at ratio 1, pictures and lines are the ratio-1 picture blown up,
// and text uses the finer pixels instead of repeating the coarse ones.
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <memory>
#include <set>
#include <string>

#include "platform/BackingStore.h"
#include "platform/DeviceContext.h"
#include "platform/qt/NativeWindow.h"
#include "platform/qt/QtPixels.h"
#include "scene/KineticEnergyPanel.h"
#include "tests/common/LabFixture.h"

using platform::BackingStore;
using platform::Rect;

namespace {

struct Box {
  int left, top, right, bottom;  // right and bottom excluded
  bool operator==(const Box&) const = default;
};

class HighDensityPaint : public LabFixture {
 protected:
  void SetUp() override {
    LabFixture::SetUp();
    client = window->GetClientRect();
    half = client.right / 2;
  }

  // The window's own picture, at the screen's ratio.
  const BackingStore& Dense() {
    Repaint();
    return *window->native()->Store();
  }

  // The same state painted by the same paint hook into a store at ratio 1.
  std::shared_ptr<BackingStore> Coarse() {
    auto store = std::make_shared<BackingStore>();
    store->Resize(client.right, client.bottom, 1.0);
    platform::DeviceContext dc(store);
    window->Paint(dc);
    return store;
  }

  platform::Size Extent(const std::string& text) {
    platform::DeviceContext dc = window->GetDC();
    return dc.GetTextExtent(text);
  }

  Rect client;
  int half = 0;
};

QRgb At(const BackingStore& store, int x, int y) {
  return store.Pixels().At(x, y) | 0xFF000000u;
}

// Whether the 2x2 device pixels of logical pixel (x, y) all have the ratio-1 colour.
bool BlownUpAt(const BackingStore& dense, const BackingStore& coarse, int x, int y) {
  const QRgb c = At(coarse, x, y);
  return At(dense, 2 * x, 2 * y) == c && At(dense, 2 * x + 1, 2 * y) == c &&
         At(dense, 2 * x, 2 * y + 1) == c && At(dense, 2 * x + 1, 2 * y + 1) == c;
}

// The box of the pixels of `color` in a region of a store, in the store's own pixels.
Box InkBox(const BackingStore& store, const Box& region, QRgb color) {
  Box box{region.right, region.bottom, region.left, region.top};
  for (int y = region.top; y < region.bottom; ++y) {
    for (int x = region.left; x < region.right; ++x) {
      if (At(store, x, y) != color) continue;
      box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1),
             std::max(box.bottom, y + 1)};
    }
  }
  return box;
}

std::set<QRgb> Colours(const BackingStore& store, const Box& region) {
  std::set<QRgb> colours;
  for (int y = region.top; y < region.bottom; ++y) {
    for (int x = region.left; x < region.right; ++x) colours.insert(At(store, x, y));
  }
  return colours;
}

Box Doubled(const Box& b) {
  return {2 * b.left, 2 * b.top, 2 * b.right, 2 * b.bottom};
}

// Edges between device pixels that lie inside a logical pixel: a picture drawn at ratio 1
// and blown up has none, finer drawing has them wherever an outline runs.
int EdgesWithinLogicalPixels(const QImage& image, const Box& region) {
  int edges = 0;
  for (int y = region.top; y < region.bottom; ++y) {
    for (int x = region.left; x < region.right; ++x) {
      if (x % 2 == 0 && image.pixel(x, y) != image.pixel(x + 1, y)) ++edges;
      if (y % 2 == 0 && image.pixel(x, y) != image.pixel(x, y + 1)) ++edges;
    }
  }
  return edges;
}

// All edges between neighbouring device pixels.
int Edges(const QImage& image, const Box& region) {
  int edges = 0;
  for (int y = region.top; y < region.bottom; ++y) {
    for (int x = region.left; x < region.right; ++x) {
      if (image.pixel(x, y) != image.pixel(x + 1, y)) ++edges;
      if (image.pixel(x, y) != image.pixel(x, y + 1)) ++edges;
    }
  }
  return edges;
}

// The ink of a text covers the same logical box at both ratios. Glyph outlines are rounded
// to the finer grid at ratio 2, so an edge may stand up to a logical pixel and a half away;
// text placement and advances are the same.
void ExpectSameInkBox(const BackingStore& coarse, const BackingStore& dense, const Box& logical,
                      QRgb ink) {
  const Box low = InkBox(coarse, logical, ink);
  const Box high = InkBox(dense, Doubled(logical), ink);
  ASSERT_LT(low.left, low.right) << "no ink at ratio 1";
  EXPECT_NEAR(high.left / 2.0, low.left, 1.5);
  EXPECT_NEAR(high.top / 2.0, low.top, 1.5);
  EXPECT_NEAR(high.right / 2.0, low.right, 1.5);
  EXPECT_NEAR(high.bottom / 2.0, low.bottom, 1.5);
}

constexpr QRgb kWhite = 0xFFFFFFFFu;
constexpr QRgb kBlack = 0xFF000000u;
constexpr QRgb kGreen = 0xFF00FF00u;
constexpr QRgb kRed = 0xFFFF0000u;
constexpr QRgb kBlue = 0xFF0000FFu;

TEST_F(HighDensityPaint, TheClientAreaKeepsItsLogicalSizeWithTwiceTheDevicePixels) {
  EXPECT_EQ(window->DevicePixelRatio(), 2.0);
  EXPECT_EQ(client.right, 1024);
  const BackingStore& dense = Dense();
  EXPECT_EQ(dense.Pixels().Width(), 2 * client.right);
  EXPECT_EQ(dense.Pixels().Height(), 2 * client.bottom);
  // The vessel is laid out from the logical client area, as at ratio 1.
  EXPECT_EQ(window->lab.VesselLeft, 512);
  EXPECT_EQ(window->lab.VesselBottom, client.bottom - 10);
}

TEST_F(HighDensityPaint, PicturesAndLinesAreTheRatioOnePictureBlownUp) {
  const BackingStore& dense = Dense();
  const auto coarse = Coarse();
  // The empty vessel: beaker and piston pictures and the two walls, every logical pixel.
  int mismatches = 0;
  for (int y = client.bottom - 260; y < client.bottom - 10; ++y) {
    for (int x = half; x < half + 200; ++x) mismatches += BlownUpAt(dense, *coarse, x, y) ? 0 : 1;
  }
  EXPECT_EQ(mismatches, 0);
  // The piston picture's top edge: the first row of the piston's outline down the middle
  // column lies in the same logical row at both ratios, within the piston picture, which
  // starts at bottom - 110 for 0.5 L.
  const int pistonTop = client.bottom - 60 - window->lab.PistonHeight;
  ASSERT_EQ(pistonTop, client.bottom - 110);
  const auto firstInk = [&](const BackingStore& store, int scale) {
    for (int y = pistonTop * scale; y < (pistonTop + 50) * scale; ++y) {
      if (At(store, (half + 100) * scale, y) != kWhite) return y / scale;
    }
    return -1;
  };
  EXPECT_GE(firstInk(*coarse, 1), pistonTop);
  EXPECT_EQ(firstInk(dense, 2), firstInk(*coarse, 1));

  // The panel's upright axis, clear of the curve's dots, two device pixels wide.
  const auto [gx, gy] = KineticEnergyPanelOrigin(client);
  for (int y = gy - 110; y <= gy - 10; ++y) {
    SCOPED_TRACE(y);
    EXPECT_EQ(At(*coarse, gx, y), kBlack);
    EXPECT_TRUE(BlownUpAt(dense, *coarse, gx, y));
    EXPECT_TRUE(BlownUpAt(dense, *coarse, gx + 1, y)) << "the axis is one logical pixel wide";
  }
}

TEST_F(HighDensityPaint, MarkersStandWhereTheyDoAtRatioOneInTheirTwoColours) {
  const BackingStore& dense = Dense();
  const auto coarse = Coarse();
  struct Row {
    int y;
    const char* text;
    QRgb colour;
  };
  const Row rows[] = {{50, "Constant   ", kRed},
                      {100, "Variable   ", kGreen},
                      {150, "Constant   ", kRed},
                      {200, "Variable   ", kGreen}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.y);
    const platform::Size extent = Extent(row.text);
    const Box logical{220, row.y, 220 + extent.cx, row.y + extent.cy};
    // Opaque: the extent is white where the letters are not, with no shade in between.
    EXPECT_EQ(Colours(*coarse, logical), (std::set<QRgb>{kWhite, row.colour}));
    EXPECT_EQ(Colours(dense, Doubled(logical)), (std::set<QRgb>{kWhite, row.colour}));
    ExpectSameInkBox(*coarse, dense, logical, row.colour);
  }
}

TEST_F(HighDensityPaint, TextIsDrawnWithTheFinerPixels) {
  DragTo(*window->MolesBar, 50);  // molecules to look at as well
  const BackingStore& dense = Dense();
  const auto coarse = Coarse();
  const QImage blownUp =
      ImageOf(*coarse).scaled(ImageOf(*coarse).size() * 2).convertToFormat(QImage::Format_RGB32);
  const QImage& fine = ImageOf(dense);

  struct Text {
    const char* name;
    Box logical;
    QRgb ink;
  };
  const platform::Size label = Extent("Temperature:");
  const platform::Size glyph = Extent("O");
  // A molecule clear of the walls, so that its box holds only molecules and white.
  int i = 1;
  while (i < window->lab.MoleculeCount &&
         (window->lab.Molecules[i].X <= half + 1 || window->lab.Molecules[i].X + glyph.cx >= half + 199)) {
    ++i;
  }
  const Molecule& m = window->lab.Molecules[i];
  const Text texts[] = {
      {"label", {10, 130, 10 + label.cx, 130 + label.cy}, kBlack},
      {"molecule", {m.X, m.Y, m.X + glyph.cx, m.Y + glyph.cy}, kBlue},
  };
  for (const Text& text : texts) {
    SCOPED_TRACE(text.name);
    const Box device = Doubled(text.logical);
    ExpectSameInkBox(*coarse, dense, text.logical, text.ink);
    // Sharper: outlines run between the device pixels of a logical pixel, which a blown-up
    // picture never does; here a good share of all the edges do.
    EXPECT_EQ(EdgesWithinLogicalPixels(blownUp, device), 0);
    const int within = EdgesWithinLogicalPixels(fine, device);
    const int all = Edges(fine, device);
    EXPECT_GT(within, all / 4) << within << " of " << all;
    // Two colours only: no shading at the finer pixels either.
    EXPECT_EQ(Colours(dense, device), (std::set<QRgb>{kWhite, text.ink}));
  }
}

}  // namespace
