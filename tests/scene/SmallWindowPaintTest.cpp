// Windows smaller than the layout are painted with the same formulas, clipped.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "platform/BackingStore.h"
#include "platform/qt/QtPixels.h"
#include "scene/SceneStyle.h"
#include "tests/scene/ScenePixels.h"

namespace {

TEST_F(SceneFixture, NarrowLowWindowPaintsWhatFits) {
  window->lab.MoleculeCount = 50;
  window->lab.Molecules[7].X = 65000;  // far outside any window
  window->lab.Molecules[8].Y = 65000;
  window->MoveWindow(0, 0, 180, 140, true);
  const platform::Rect small = window->GetClientRect();
  ASSERT_LT(small.right, client.right);
  ASSERT_LT(small.bottom, client.bottom);
  PaintErased();

  // The vessel keeps its formulas: its left wall at the middle of the small window, from
  // 40 pixels under the picture's top edge, which now lies above the window.
  const int half = small.right / 2;
  const int vtop = small.bottom - 260;
  ASSERT_LT(vtop + 40, 0);
  for (int y = 0; y < std::min(vtop + 235, small.bottom); ++y) {
    ASSERT_EQ(Pixel(half, y), scene::kBlack) << y;
  }
  EXPECT_GT(Count(10, 30, 60, 40, scene::kBlack), 0);  // the first label
}

TEST_F(SceneFixture, PaintIntoAStoreSmallerThanTheWindow) {
  window->lab.MoleculeCount = 50;
  auto store = std::make_shared<platform::BackingStore>();
  store->Resize(60, 40, 1);
  platform::DeviceContext dc(store);
  window->Paint(dc);
  // Only the top of "Volume(liters):" fits.
  int black = 0;
  for (int y = 30; y < 40; ++y) {
    for (int x = 10; x < 60; ++x) black += ImageOf(*store).pixel(x, y) == qRgb(0, 0, 0) ? 1 : 0;
  }
  EXPECT_GT(black, 0);
}

}  // namespace
