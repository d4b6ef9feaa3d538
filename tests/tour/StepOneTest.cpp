// Step one: the vessel fills from 0 to 0.2 mol in 100 ticks and the graph traces the
// pressure against the amount.
#include <cmath>

#include "gas/Rounding.h"
#include "resources/CommandIds.h"
#include "tests/tour/TourFixture.h"

using namespace platform;

namespace {

TEST_F(TourFixture, StepOneTicksFromTwoThousandthsToExactlyPointTwoMoles) {
  const auto frames = FramesOf(CM_AUTOMATIC);
  ASSERT_EQ(frames.size(), 100u);  // no extra tick: 100 / 500 compares equal to 0.2
  for (std::size_t k = 0; k < frames.size(); ++k) {
    const FrameSnapshot& f = frames[k];
    const int position = static_cast<int>(k) + 1;
    SCOPED_TRACE("tick " + std::to_string(position));
    ASSERT_EQ(f.molesBar, position);
    ASSERT_EQ(f.moles, position / 500.0);
    ASSERT_EQ(f.pressure, f.moles * 0.0821 * 298 / 0.5);
    ASSERT_EQ(f.pressureBar, Round(f.pressure * 10));
    ASSERT_EQ(f.pressureText, Fixed(f.pressure, 6, 3) + " atm");
    ASSERT_EQ(f.molesText, Fixed(f.moles, 5, 3));
    ASSERT_EQ(f.moleculeCount, Round(f.moles * 50 / 0.2));
    // Volume and temperature stay where the reset put them.
    ASSERT_EQ(f.volumeText, " 0.50");
    ASSERT_EQ(f.temperatureText, "298 K");
    ASSERT_EQ(f.volumeBar, 0);
    ASSERT_EQ(f.temperatureBar, 98);
    ASSERT_EQ(f.pistonHeight, 50);
  }
  EXPECT_EQ(frames.front().molesText, "0.002");
  EXPECT_EQ(frames.front().pressureText, " 0.098 atm");
  EXPECT_EQ(frames.front().moleculeCount, 1);
  EXPECT_EQ(frames.back().molesText, "0.200");
  EXPECT_EQ(frames.back().pressureText, " 9.786 atm");
  EXPECT_EQ(frames.back().pressureBar, 98);
  EXPECT_EQ(frames.back().moleculeCount, 50);
}

TEST_F(TourFixture, StepOneKeepsTheMoleculesWhereTheResetPutThemAndThenSetsThemMoving) {
  window->OnCommand(CM_START);
  window->OnCommand(CM_AUTOMATIC);
  const auto& frames = recorder.frames;
  ASSERT_FALSE(frames.empty());
  for (const auto& f : frames) {
    for (int i = 1; i <= kMoleculeCapacity; ++i) {
      ASSERT_EQ(f.molecules[i].X, frames.front().molecules[i].X);
      ASSERT_EQ(f.molecules[i].Y, frames.front().molecules[i].Y);
    }
  }
  EXPECT_TRUE(running);
  const int b = ClientBottom();
  for (int i = 1; i <= kMoleculeCapacity; ++i) {
    EXPECT_GE(window->lab.Molecules[i].Y, b - 35);
    EXPECT_LE(window->lab.Molecules[i].Y, b - 31);
  }
}

TEST_F(TourFixture, StepOneTracesAStraightLineOfDotsUpFromTheOrigin) {
  window->OnCommand(CM_AUTOMATIC);
  const int b = ClientBottom();
  // Right of the y axis and above the x axis: from the first dot (x 71, 1 px up) to the
  // last (x 170, 65 px up).
  const PixelBox trace = ColorBox({71, b - 200, 200, b - 45}, kBlack);
  EXPECT_EQ(trace.right, 172);
  EXPECT_EQ(trace.top, b - 112);
  EXPECT_EQ(trace.bottom, b - 45);
  // Left of the y axis only the first dot shows: its box starts at x 69.
  const PixelBox firstDot = ColorBox({40, b - 200, 70, b - 40}, kBlack);
  EXPECT_EQ(firstDot.left, 69);
  EXPECT_EQ(firstDot.right, 70);
  EXPECT_GE(firstDot.top, b - 48);
  EXPECT_LE(firstDot.bottom, b - 44);
  // The line climbs: each column's highest dot pixel is no lower than the one before (up to
  // the middle of the last dot, whose right edge is rounded off).
  int highest = b;
  for (int x = 72; x <= 170; ++x) {
    const PixelBox column = ColorBox({x, b - 200, x + 1, b - 46}, kBlack);
    ASSERT_FALSE(column.empty()) << "x " << x;
    ASSERT_LE(column.top, highest) << "x " << x;
    highest = column.top;
  }
}

TEST_F(TourFixture, TheTraceSurvivesARepaintWithoutEraseButNotOneWithErase) {
  window->OnCommand(CM_AUTOMATIC);
  const int b = ClientBottom();
  const PixelBox above{71, b - 200, 200, b - 46};
  const int dots = CountColor(above, kBlack);
  ASSERT_GT(dots, 100);

  Repaint();  // step one ends by invalidating without erase
  EXPECT_EQ(CountColor(above, kBlack), dots);
  EXPECT_GT(CountColor(GraphSquare(), kBlue), 0);  // axis names

  window->InvalidateRect(true);
  Repaint();
  EXPECT_EQ(CountColor(GraphSquare(), kBlack), 0);
  EXPECT_EQ(CountColor(GraphSquare(), kBlue), 0);
}

TEST_F(TourFixture, StepOneAnnouncesTheTourAndItself) {
  window->OnCommand(CM_AUTOMATIC);
  ASSERT_EQ(messageBoxes.size(), 2u);
  EXPECT_EQ(messageBoxes[0].text,
            "This program will illustrate the relationship between moles, volume, pressure, "
            "and temperature for an ideal gas. When you are finished viewing a particular step "
            "click on Next on the menu bar.");
  EXPECT_EQ(messageBoxes[0].caption, "Automatic");
  EXPECT_EQ(messageBoxes[1].text,
            "In this first step some gas will be added to the vessel and then the molecules "
            "will be set in motion.  Notice what happens to the pressure as the moles of gas "
            "increases.");
  EXPECT_EQ(messageBoxes[1].caption, "Step One");
  for (const auto& box : messageBoxes) EXPECT_EQ(box.type, MB_OK);
}

}  // namespace
