// The window resized while the molecules move: the gas space goes with the vessel, and the
// molecules go on in it exactly as they would have without the resize.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "scene/SceneStyle.h"
#include "tests/common/LabFixture.h"

namespace {

class ResizeWhileMoving : public LabFixture {
 protected:
  // The full vessel, moving: every molecule shown, frames drawn one by one.
  void FillAndRun(int frames) {
    DragTo(*window->MolesBar, 100);
    ASSERT_EQ(window->lab.MoleculeCount, 50);
    Repaint();
    Frames(frames);
  }

  void Frames(int count) {
    window->RateWin->Rate = 0;  // every animation message is a frame
    for (int k = 0; k < count; ++k) window->AnimateFrame();
  }

  // Blue pixels outside the vessel picture, which stands on the bottom edge with its left
  // side at the middle of the client area.
  int BlueOutsideVessel() const {
    const platform::Rect client = window->GetClientRect();
    const int left = client.right / 2;
    const int top = client.bottom - 260;
    int count = 0;
    for (int y = 0; y < client.bottom; ++y) {
      for (int x = 0; x < client.right; ++x) {
        const bool inVessel = x >= left && x < left + 200 && y >= top;
        if (!inVessel && Pixel(x, y) == scene::kMoleculeBlue) ++count;
      }
    }
    return count;
  }
};

struct NewSize {
  int width;
  int height;
};

TEST_F(ResizeWhileMoving, MoleculesStayInTheVesselAndMoveOnAsWithoutTheResize) {
  // Smaller, larger, only narrower, only lower, and odd widths, whose middle rounds down.
  const std::vector<NewSize> sizes = {
      {800, 581}, {1600, 900}, {1023, 768}, {1024, 500}, {641, 900}};
  constexpr int kBefore = 40;
  constexpr int kAfter = 300;

  // The same seed and the same actions without a resize give the path to compare with.
  CreateWindow(11);
  FillAndRun(kBefore + kAfter);
  const MoleculeArray unresized = window->lab.Molecules;
  const int unresizedLeft = window->lab.VesselLeft;
  const int unresizedBottom = window->lab.VesselBottom;

  for (const NewSize size : sizes) {
    SCOPED_TRACE(testing::Message() << size.width << "x" << size.height);
    CreateWindow(11);
    FillAndRun(kBefore);
    window->MoveWindow(0, 0, size.width, size.height, true);
    const platform::Rect client = window->GetClientRect();
    ASSERT_EQ(client.right, size.width);
    const int half = client.right / 2;
    EXPECT_EQ(window->lab.VesselLeft, half);
    EXPECT_EQ(window->lab.VesselRight, half + 200);
    EXPECT_EQ(window->lab.VesselBottom, client.bottom - 10);
    EXPECT_EQ(window->lab.VesselTop, client.bottom - 13 - window->lab.PistonHeight);

    Repaint();
    EXPECT_EQ(BlueOutsideVessel(), 0) << "just after the resize";
    Frames(kAfter);
    Repaint();
    EXPECT_EQ(BlueOutsideVessel(), 0) << "after the frames that followed";

    // Everything but the place is the same as without the resize: the velocities, the
    // collisions (and so the random numbers drawn), and the places relative to the vessel.
    const int dx = window->lab.VesselLeft - unresizedLeft;
    const int dy = window->lab.VesselBottom - unresizedBottom;
    for (int k = 1; k <= kMoleculeCapacity; ++k) {
      SCOPED_TRACE(testing::Message() << "molecule " << k);
      const Molecule& m = window->lab.Molecules[k];
      const Molecule& u = unresized[k];
      EXPECT_EQ(m.DX, u.DX);
      EXPECT_EQ(m.DY, u.DY);
      EXPECT_EQ(m.X, static_cast<std::uint16_t>(u.X + dx));
      EXPECT_EQ(m.Y, static_cast<std::uint16_t>(u.Y + dy));
    }
  }
}

TEST_F(ResizeWhileMoving, TooLowAWindowAndBackAgainBringsTheMoleculesBack) {
  CreateWindow(5);
  FillAndRun(20);
  const MoleculeArray before = window->lab.Molecules;
  const platform::Rect original = window->GetClientRect();

  // Lower than the vessel: the piston's underside is above the client area.
  window->MoveWindow(0, 0, original.right, 60, true);
  ASSERT_LT(window->lab.VesselTop, 0);
  // The size given is the whole window's, menu bar included.
  const int menuBar = 60 - window->GetClientRect().bottom;
  window->MoveWindow(0, 0, original.right, original.bottom + menuBar, true);
  ASSERT_EQ(window->GetClientRect().bottom, original.bottom);
  for (int k = 1; k <= kMoleculeCapacity; ++k) {
    EXPECT_EQ(window->lab.Molecules[k].X, before[k].X) << "molecule " << k;
    EXPECT_EQ(window->lab.Molecules[k].Y, before[k].Y) << "molecule " << k;
  }
  Frames(100);
  Repaint();
  EXPECT_EQ(BlueOutsideVessel(), 0);
}

TEST_F(ResizeWhileMoving, AResizeBeforeAnyFrameKeepsTheStartBandOfTheNewLayout) {
  window->MoveWindow(0, 0, 701, 560, true);
  const platform::Rect client = window->GetClientRect();
  EXPECT_EQ(window->lab.VesselLeft, client.right / 2);
  for (int k = 1; k <= kMoleculeCapacity; ++k) {
    const Molecule& m = window->lab.Molecules[k];
    EXPECT_GE(m.X, client.right / 2 + 5) << "molecule " << k;
    EXPECT_LE(m.X, client.right / 2 + 189) << "molecule " << k;
    EXPECT_GE(m.Y, client.bottom - 35) << "molecule " << k;
    EXPECT_LE(m.Y, client.bottom - 31) << "molecule " << k;
  }
}

}  // namespace
