// What a window's picture keeps known of the pictures copied into it, and which rows it
// forgets as drawing meets them.
#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "platform/BackingStore.h"
#include "platform/Bitmap.h"
#include "platform/CopiedAreas.h"

using namespace platform;

namespace {

std::vector<std::size_t> TouchedRows(const std::vector<bool>& touched) {
  std::vector<std::size_t> rows;
  for (std::size_t row = 0; row < touched.size(); ++row) {
    if (touched[row]) rows.push_back(row);
  }
  return rows;
}

TEST(CopiedAreas, KnowsOnlyTheSameCopyAndForgetsTheRowsDrawingMeets) {
  const Bitmap beaker = LoadBitmap("beaker");
  ASSERT_FALSE(beaker.IsNull());
  const CopiedAreas::Copy vessel{beaker.image(), 0, 0, Rect{10, 20, 60, 30}};
  for (const int scale : {1, 2}) {
    SCOPED_TRACE(scale);
    CopiedAreas known;
    EXPECT_EQ(known.Touched(vessel), nullptr);
    known.Note(vessel, beaker, scale);
    const std::vector<bool>* touched = known.Touched(vessel);
    ASSERT_NE(touched, nullptr);
    EXPECT_EQ(touched->size(), std::size_t{10} * scale);
    EXPECT_TRUE(TouchedRows(*touched).empty());

    // The same picture from elsewhere in it, or to elsewhere, is another copy.
    CopiedAreas::Copy other = vessel;
    other.sourceTop = 1;
    EXPECT_EQ(known.Touched(other), nullptr);
    other = vessel;
    other.area.left = 11;
    EXPECT_EQ(known.Touched(other), nullptr);

    // Beside the copy and just below it: nothing forgotten.
    known.Forget({60, 20, 70, 30}, scale);
    known.Forget({10, 30, 60, 40}, scale);
    EXPECT_TRUE(TouchedRows(*touched).empty());
    // Rows 22 and 23, and the copy's last row from a drawing reaching past its foot.
    known.Forget({5, 22, 12, 24}, scale);
    known.Forget({40, 29, 41, 50}, scale);
    std::vector<std::size_t> rows;
    for (const int row : {2, 3, 9}) {
      for (int part = 0; part < scale; ++part) rows.push_back(std::size_t(row * scale + part));
    }
    EXPECT_EQ(TouchedRows(*touched), rows);

    // Made again, every row holds the picture.
    known.Note(vessel, beaker, scale);
    EXPECT_TRUE(TouchedRows(*known.Touched(vessel)).empty());
  }
}

TEST(CopiedAreas, KeepsTheNewestFewAndNothingAfterClearing) {
  const Bitmap beaker = LoadBitmap("beaker");
  ASSERT_FALSE(beaker.IsNull());
  const auto copyAt = [&](int left) {
    return CopiedAreas::Copy{beaker.image(), 0, 0, Rect{left, 0, left + 10, 10}};
  };
  CopiedAreas known;
  const int most = static_cast<int>(CopiedAreas::kMostAreas);
  for (int k = 0; k <= most; ++k) known.Note(copyAt(20 * k), beaker, 1);
  EXPECT_EQ(known.Touched(copyAt(0)), nullptr);
  for (int k = 1; k <= most; ++k) EXPECT_NE(known.Touched(copyAt(20 * k)), nullptr) << k;
  known.Clear();
  for (int k = 0; k <= most; ++k) EXPECT_EQ(known.Touched(copyAt(20 * k)), nullptr) << k;
}

// The store forgets what its drawing meets, and everything when its pixels are written in
// a way it cannot follow.
TEST(CopiedAreas, TheStoreForgetsOnDrawingErasingAndAnyWriteItCannotSee) {
  const Bitmap beaker = LoadBitmap("beaker");
  ASSERT_FALSE(beaker.IsNull());
  const CopiedAreas::Copy vessel{beaker.image(), 0, 0, Rect{0, 0, 50, 50}};
  BackingStore store;
  store.Resize(100, 100, 1.0);
  store.NoteCopied(vessel, beaker);
  store.NotifyDrawn(60, 0, 70, 100);
  ASSERT_NE(store.CopyTouched(vessel), nullptr);
  EXPECT_TRUE(TouchedRows(*store.CopyTouched(vessel)).empty());
  store.NotifyDrawn(40, 45, 70, 100);
  EXPECT_EQ(TouchedRows(*store.CopyTouched(vessel)),
            (std::vector<std::size_t>{45, 46, 47, 48, 49}));

  store.Pixels();
  EXPECT_EQ(store.CopyTouched(vessel), nullptr);
  store.NoteCopied(vessel, beaker);
  store.Erase();
  EXPECT_EQ(store.CopyTouched(vessel), nullptr);
  store.NoteCopied(vessel, beaker);
  store.Resize(100, 100, 2.0);
  EXPECT_EQ(store.CopyTouched(vessel), nullptr);
}

}  // namespace
