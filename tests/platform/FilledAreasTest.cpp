// What a window's picture keeps known of its filled areas, and when it forgets.
#include <gtest/gtest.h>

#include <utility>

#include "platform/BackingStore.h"
#include "platform/FilledAreas.h"

using namespace platform;

namespace {

constexpr Pixel kBlack = kBlackPixel;
constexpr Pixel kWhite = kWhitePixel;

TEST(FilledAreas, KnowsANotedAreaAndWhatLiesInsideIt) {
  FilledAreas known;
  const Rect wall{30, 10, 31, 90};
  known.Note(wall, kBlack);
  EXPECT_TRUE(known.Known(wall, kBlack));
  EXPECT_TRUE(known.Known({30, 20, 31, 40}, kBlack));
  EXPECT_FALSE(known.Known(wall, kWhite));
  EXPECT_FALSE(known.Known({30, 5, 31, 40}, kBlack));   // reaches above it
  EXPECT_FALSE(known.Known({29, 20, 31, 40}, kBlack));  // and beside it

  // A few pixels are not worth a place.
  known.Note({50, 50, 51, 51}, kBlack);
  known.Note({50, 50, 57, 57}, kBlack);
  EXPECT_FALSE(known.Known({50, 50, 51, 51}, kBlack));
}

TEST(FilledAreas, ForgetsWhatDrawingMeetsAndTheOldestWhenFull) {
  FilledAreas known;
  const Rect left{30, 10, 31, 90};
  const Rect right{60, 10, 61, 90};
  known.Note(left, kBlack);
  known.Note(right, kBlack);
  known.Forget({20, 40, 30, 50});  // up to the left wall, not onto it
  EXPECT_TRUE(known.Known(left, kBlack));
  known.Forget({25, 40, 35, 50});
  EXPECT_FALSE(known.Known(left, kBlack));
  EXPECT_TRUE(known.Known(right, kBlack));

  for (int k = 0; k < static_cast<int>(FilledAreas::kMostAreas); ++k) {
    known.Note({100 + k, 0, 101 + k, 50}, kBlack);
  }
  EXPECT_FALSE(known.Known(right, kBlack));
  for (int k = 0; k < static_cast<int>(FilledAreas::kMostAreas); ++k) {
    EXPECT_TRUE(known.Known({100 + k, 0, 101 + k, 50}, kBlack)) << k;
  }
  known.Clear();
  EXPECT_FALSE(known.Known({100, 0, 101, 50}, kBlack));
}

TEST(FilledAreas, TheStoreForgetsOnDrawingErasingAndAnyWriteItCannotSee) {
  BackingStore store;
  store.Resize(100, 100, 1.0);
  const Rect wall{30, 10, 31, 90};
  const auto noted = [&] {
    store.NoteFilled(wall, kBlack);
    return store.KnownFilled(wall, kBlack);
  };

  ASSERT_TRUE(noted());
  // Reading the pixels, or drawing that stays away, keeps it.
  (void)std::as_const(store).Pixels();
  store.NotifyDrawn(40, 0, 50, 100);
  EXPECT_TRUE(store.KnownFilled(wall, kBlack));
  // Cut to the store: a wall reaching past the foot is known as far as the store goes.
  store.NoteFilled({60, 50, 61, 200}, kBlack);
  EXPECT_TRUE(store.KnownFilled({60, 50, 61, 100}, kBlack));
  EXPECT_FALSE(store.KnownFilled({60, 100, 61, 200}, kBlack));

  store.NotifyDrawn(25, 85, 35, 95);
  EXPECT_FALSE(store.KnownFilled(wall, kBlack));

  ASSERT_TRUE(noted());
  store.Pixels();
  EXPECT_FALSE(store.KnownFilled(wall, kBlack));

  ASSERT_TRUE(noted());
  store.Erase();
  EXPECT_FALSE(store.KnownFilled(wall, kBlack));

  ASSERT_TRUE(noted());
  store.Resize(100, 100, 2.0);
  EXPECT_FALSE(store.KnownFilled(wall, kBlack));
}

}  // namespace
