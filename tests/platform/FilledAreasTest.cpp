// What a window's picture keeps known of its filled areas, and when it forgets.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>

#include "platform/BackingStore.h"
#include "platform/DeviceContext.h"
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

// Every device pixel of the store white.
bool AllWhite(const BackingStore& store) {
  const PixelImage& pixels = store.Pixels();
  for (int y = 0; y < pixels.Height(); ++y) {
    for (int x = 0; x < pixels.Width(); ++x) {
      if (pixels.At(x, y) != kWhite) return false;
    }
  }
  return true;
}

// An erase finds the store white without filling it when nothing was drawn since the last
// one; whatever a drawing context did in between, or a new size, must still end in white.
TEST(FilledAreas, ErasingAfterAnyDrawingOrNewSizeLeavesTheStoreWhite) {
  const std::vector<std::pair<const char*, std::function<void(DeviceContext&)>>> drawings = {
      {"a small fill",
       [](DeviceContext& dc) {
         dc.FillSolidRect({3, 4, 6, 7}, RGB(0, 0, 0));
       }},
      {"a one-pixel wall",
       [](DeviceContext& dc) {
         dc.FillSolidRect({20, 0, 21, 40}, RGB(0, 0, 0));
       }},
      {"a line",
       [](DeviceContext& dc) {
         dc.MoveTo(0, 0);
         dc.LineTo(30, 20);
       }},
      {"an ellipse", [](DeviceContext& dc) { dc.Ellipse(5, 5, 15, 12); }},
      {"a text", [](DeviceContext& dc) { dc.TextOut(2, 2, "PV = nRT"); }},
  };
  for (const double dpr : {1.0, 2.0}) {
    for (const auto& [name, draw] : drawings) {
      SCOPED_TRACE(testing::Message() << name << " at ratio " << dpr);
      auto store = std::make_shared<BackingStore>();
      store->Resize(40, 40, dpr);
      ASSERT_TRUE(AllWhite(*store));
      store->Erase();
      ASSERT_TRUE(AllWhite(*store));
      {
        DeviceContext dc(store);
        draw(dc);
      }
      ASSERT_FALSE(AllWhite(*store)) << "the drawing left no mark to erase";
      store->Erase();
      EXPECT_TRUE(AllWhite(*store));
      // Erased and untouched, then given a new image: the new one is white too.
      store->Resize(40, 40, dpr + 1.0);
      EXPECT_TRUE(AllWhite(*store));
      store->Resize(57, 31, dpr + 1.0);
      EXPECT_TRUE(AllWhite(*store));
    }
  }
}

}  // namespace
