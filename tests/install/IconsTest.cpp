// The desktop icons are the window icon at the hicolor sizes: crisp at whole multiples,
// faithful in colour and coverage at the others, and what make_icons.py makes today.
#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>
#include <filesystem>
#include <string>

#include "tests/install/InstallTree.h"

namespace {

const std::filesystem::path kSource(MOLVAP_SOURCE_DIR);
const std::filesystem::path kIcons = kSource / "packaging" / "icons";
const QString kWindowIcon =
    QString::fromStdString((kSource / "resources" / "bitmaps" / "icon_1.xpm").string());
constexpr int kSizes[] = {16, 24, 32, 48, 64, 128, 256};

std::string SizeFolder(int size) {
  return std::to_string(size) + "x" + std::to_string(size);
}

QImage Load(const QString& file) {
  return QImage(file).convertToFormat(QImage::Format_ARGB32);
}

QImage LoadIcon(int size) {
  return Load(QString::fromStdString((kIcons / SizeFolder(size) / "molvap.png").string()));
}

// Fully transparent pixels carry no colour worth comparing.
bool SamePixel(QRgb a, QRgb b) {
  return a == b || (qAlpha(a) == 0 && qAlpha(b) == 0);
}

TEST(Icons, CommittedIconsAreWhatTheScriptMakesToday) {
  if (!HaveTool("python3")) GTEST_SKIP() << "python3 is missing";
  QTemporaryDir temp;
  ASSERT_TRUE(temp.isValid());
  const CommandResult made = RunCommand(
      "python3", {QString::fromStdString((kSource / "packaging" / "make_icons.py").string()),
                  "--output", temp.path()});
  ASSERT_EQ(made.exitCode, 0) << made.output;
  for (const int size : kSizes) {
    const std::filesystem::path fresh =
        std::filesystem::path(temp.path().toStdString()) / SizeFolder(size) / "molvap.png";
    const std::optional<std::string> committed =
        ReadWholeFile(kIcons / SizeFolder(size) / "molvap.png");
    ASSERT_TRUE(committed.has_value()) << SizeFolder(size) << " is not committed";
    EXPECT_TRUE(ReadWholeFile(fresh) == committed)
        << SizeFolder(size) << " is stale: run packaging/make_icons.py and commit the icons";
  }
}

class IconSize : public ::testing::TestWithParam<int> {};

TEST_P(IconSize, FollowsTheWindowIcon) {
  const int size = GetParam();
  const QImage source = Load(kWindowIcon);
  ASSERT_EQ(source.size(), QSize(32, 32));
  const QImage icon = LoadIcon(size);
  ASSERT_EQ(icon.size(), QSize(size, size));
  ASSERT_TRUE(QImage(QString::fromStdString((kIcons / SizeFolder(size) / "molvap.png").string()))
                  .hasAlphaChannel());

  if (size % 32 == 0) {
    // Whole multiples repeat every source pixel as a block: no blending at all.
    const int factor = size / 32;
    for (int y = 0; y < size; ++y) {
      for (int x = 0; x < size; ++x) {
        ASSERT_TRUE(SamePixel(icon.pixel(x, y), source.pixel(x / factor, y / factor)))
            << "at " << x << "," << y;
      }
    }
    return;
  }

  // Elsewhere each pixel averages the source area it covers. Where that area is all one
  // colour, the pixel is exactly that colour: no shift, no bleeding from neighbours.
  int uniformAreas = 0;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const int left = x * 32 / size, right = ((x + 1) * 32 + size - 1) / size - 1;
      const int top = y * 32 / size, bottom = ((y + 1) * 32 + size - 1) / size - 1;
      const QRgb first = source.pixel(left, top);
      bool uniform = true;
      for (int sy = top; sy <= bottom && uniform; ++sy) {
        for (int sx = left; sx <= right && uniform; ++sx) {
          uniform = SamePixel(source.pixel(sx, sy), first);
        }
      }
      if (!uniform) continue;
      ++uniformAreas;
      ASSERT_TRUE(SamePixel(icon.pixel(x, y), first)) << "at " << x << "," << y;
    }
  }
  EXPECT_GT(uniformAreas, size * size / 2);

  // And the picture covers as much of the square as the source does.
  auto coverage = [](const QImage& image) {
    double alpha = 0;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) alpha += qAlpha(image.pixel(x, y));
    }
    return alpha / (255.0 * image.width() * image.height());
  };
  EXPECT_NEAR(coverage(icon), coverage(source), 0.005);
}

INSTANTIATE_TEST_SUITE_P(Hicolor, IconSize, ::testing::ValuesIn(kSizes),
                         [](const auto& info) { return "Size" + std::to_string(info.param); });

}  // namespace
