// Windows smaller than the layout are painted with the same formulas, clipped.
#include <gtest/gtest.h>

#include <memory>

#include "platform/BackingStore.h"
#include "scene/KineticEnergyPanel.h"
#include "scene/SceneStyle.h"
#include "tests/scene/ScenePixels.h"

namespace {

TEST_F(SceneFixture, NarrowLowWindowPaintsWhatFits) {
  window->MoleculeCount = 50;
  window->Molecules[7].X = 65000;  // far outside any window
  window->Molecules[8].Y = 65000;
  window->MoveWindow(0, 0, 180, 140, true);
  const platform::Rect small = window->GetClientRect();
  ASSERT_LT(small.right, client.right);
  ASSERT_LT(small.bottom, client.bottom);
  PaintErased();

  // The panel's vertical axis, placed by the small width, runs down through the window.
  const PanelOrigin origin = KineticEnergyPanelOrigin(small);
  ASSERT_LT(origin.gx, small.right);
  EXPECT_EQ(Pixel(origin.gx, 40), scene::kBlack);
  EXPECT_GT(Count(10, 30, 60, 40, scene::kBlack), 0);  // the first label
}

TEST_F(SceneFixture, PaintIntoAStoreSmallerThanTheWindow) {
  window->MoleculeCount = 50;
  auto store = std::make_shared<platform::BackingStore>();
  store->Resize(60, 40, 1);
  platform::DeviceContext dc(store);
  window->Paint(dc);
  // Only the top of "Volume(liters):" fits.
  int black = 0;
  for (int y = 30; y < 40; ++y) {
    for (int x = 10; x < 60; ++x) black += store->Image().pixel(x, y) == qRgb(0, 0, 0) ? 1 : 0;
  }
  EXPECT_GT(black, 0);
}

}  // namespace
