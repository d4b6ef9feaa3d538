// The platform's own XPM reader: the program's pictures come out as Qt's reader gives
// them, and what it does not understand gives a null image rather than wrong pixels.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "platform/ResourceRegistry.h"
#include "platform/XpmDecode.h"
#include "resources/Resources.h"

using platform::DecodeXpm;
using platform::Pixel;
using platform::PixelImage;

namespace {

// Qt's decoding, laid over white, or as it is.
QImage QtDecoded(const char* const* xpm, bool overWhite) {
  const QImage decoded = QImage(xpm).convertToFormat(QImage::Format_ARGB32);
  if (!overWhite) return decoded;
  QImage flat(decoded.size(), QImage::Format_ARGB32);
  flat.fill(Qt::white);
  QPainter painter(&flat);
  painter.drawImage(0, 0, decoded);
  return flat;
}

// The first pixel where the two differ, as text; empty when they agree.
std::string FirstDifference(const PixelImage& ours, const QImage& qt) {
  if (ours.Width() != qt.width() || ours.Height() != qt.height()) return "sizes differ";
  for (int y = 0; y < qt.height(); ++y) {
    for (int x = 0; x < qt.width(); ++x) {
      if (ours.At(x, y) != qt.pixel(x, y)) {
        return "at " + std::to_string(x) + "," + std::to_string(y) + ": " +
               std::to_string(ours.At(x, y)) + " against " + std::to_string(qt.pixel(x, y));
      }
    }
  }
  return {};
}

TEST(XpmDecode, TheProgramsPicturesMatchQtsReaderPixelForPixel) {
  RegisterResources();
  struct Picture {
    const char* const* xpm;
    const char* name;
  };
  const Picture pictures[] = {{platform::FindBitmapXpm("BEAKER"), "beaker"},
                              {platform::FindBitmapXpm("PISTON"), "piston"},
                              {platform::FindIconXpm("ICON_1"), "icon"}};
  for (const Picture& picture : pictures) {
    SCOPED_TRACE(picture.name);
    ASSERT_NE(picture.xpm, nullptr);
    const PixelImage onWhite = DecodeXpm(picture.xpm);
    ASSERT_FALSE(onWhite.IsNull());
    EXPECT_EQ(FirstDifference(onWhite, QtDecoded(picture.xpm, true)), "");
    // Kept transparent, for the window's icon.
    const PixelImage clear = DecodeXpm(picture.xpm, 0);
    ASSERT_FALSE(clear.IsNull());
    EXPECT_EQ(FirstDifference(clear, QtDecoded(picture.xpm, false)), "");
  }
}

TEST(XpmDecode, TwoCharactersAPixelAndExtraKeys) {
  const char* const xpm[] = {
      "2 2 3 2", "aa s edge c #102030", "ab c None m white", "b. c #FFFFFF", "aaab", "b.aa"};
  const PixelImage image = DecodeXpm(xpm, 0x00000000u);
  ASSERT_FALSE(image.IsNull());
  EXPECT_EQ(image.At(0, 0), 0xFF102030u);
  EXPECT_EQ(image.At(1, 0), 0x00000000u);
  EXPECT_EQ(image.At(0, 1), 0xFFFFFFFFu);
  EXPECT_EQ(image.At(1, 1), 0xFF102030u);
}

TEST(XpmDecode, WhatItDoesNotUnderstandGivesNoPicture) {
  const char* const badHeader[] = {"2 x 1 1", "a c #000000", "aa", "aa"};
  const char* const namedColour[] = {"2 1 1 1", "a c red", "aa"};
  const char* const shortColour[] = {"2 1 1 1", "a c #12345", "aa"};
  const char* const noColourKey[] = {"2 1 1 1", "a m #123456", "aa"};
  const char* const unknownPixel[] = {"2 1 1 1", "a c #123456", "ab"};
  const char* const shortRow[] = {"2 1 1 1", "a c #123456", "a"};
  const char* const threeCharacters[] = {"1 1 1 3", "abc c #123456", "abc"};
  const char* const emptySize[] = {"0 1 1 1", "a c #123456", ""};
  const char* const* const cases[] = {badHeader,    namedColour, shortColour,     noColourKey,
                                      unknownPixel, shortRow,    threeCharacters, emptySize};
  for (std::size_t k = 0; k < std::size(cases); ++k) {
    SCOPED_TRACE(k);
    EXPECT_TRUE(DecodeXpm(cases[k]).IsNull());
  }
  EXPECT_TRUE(DecodeXpm(nullptr).IsNull());
}

}  // namespace
