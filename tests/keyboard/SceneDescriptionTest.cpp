// What a screen reader hears about the picture: the description of the scene follows the
// state, and the window's client area carries it once the change has been painted (or at
// once, for Start and Pause, which paint nothing).
#include <gtest/gtest.h>

#include <QWidget>
#include <string>

#include "resources/CommandIds.h"
#include "tests/common/LabFixture.h"
#include "tests/keyboard/KeyboardSupport.h"

namespace {

class SceneDescriptionTest : public LabFixture {
 protected:
  // What the client area offers to screen readers.
  std::string CanvasDescription() const {
    return CanvasOf(*window)->accessibleDescription().toStdString();
  }
};

TEST_F(SceneDescriptionTest, StartUpNamesEveryQuantityWithItsRole) {
  const std::string expected =
      "Volume 0.50 litres (constant), amount 0.000 mol (variable), temperature 298 K "
      "(constant), pressure 0.000 atm (variable). 0 molecules in the vessel. Animation "
      "stopped. Manual mode.";
  EXPECT_EQ(window->DescribeScene(), expected);
  Repaint();
  EXPECT_EQ(CanvasDescription(), expected);
}

TEST_F(SceneDescriptionTest, FollowsTheBarsOncePainted) {
  struct Case {
    int moles;          // moles bar position, with moles and pressure variable
    int pressure;       // then the pressure bar, or -1
    const char* state;  // the description up to the animation
  };
  const Case cases[] = {
      {2, -1,
       "Volume 0.50 litres (constant), amount 0.004 mol (variable), temperature 298 K "
       "(constant), pressure 0.196 atm (variable). 1 molecule in the vessel."},
      {50, -1,
       "Volume 0.50 litres (constant), amount 0.100 mol (variable), temperature 298 K "
       "(constant), pressure 4.893 atm (variable). 25 molecules in the vessel."},
      // The pressure text keeps one decimal after its own bar moved; the description
      // gives the pressure in full all the same.
      {50, 50,
       "Volume 0.50 litres (constant), amount 0.102 mol (variable), temperature 298 K "
       "(constant), pressure 5.000 atm (variable). 26 molecules in the vessel."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    window->tour.EnterManualMode();
    Repaint();
    DragTo(*window->MolesBar, c.moles);
    if (c.pressure >= 0) DragTo(*window->PressureBar, c.pressure);
    const std::string expected = std::string(c.state) + " Animation stopped. Manual mode.";
    EXPECT_EQ(window->DescribeScene(), expected);
    EXPECT_NE(CanvasDescription(), expected) << "the window has not been painted yet";
    Repaint();
    EXPECT_EQ(CanvasDescription(), expected);
  }
  EXPECT_EQ(window->PressureText->GetText(), "  5.0 atm");
}

TEST_F(SceneDescriptionTest, StartAndPauseAreHeardWithoutAPaint) {
  Repaint();
  window->OnCommand(CM_START);
  EXPECT_NE(CanvasDescription().find("Animation running. Manual mode."), std::string::npos)
      << CanvasDescription();
  window->OnCommand(CM_PAUSE);
  EXPECT_NE(CanvasDescription().find("Animation stopped. Manual mode."), std::string::npos)
      << CanvasDescription();
}

TEST_F(SceneDescriptionTest, TheTourSaysWhichStepIsShown) {
  window->OnCommand(CM_AUTOMATIC);
  Repaint();
  EXPECT_EQ(CanvasDescription(),
            "Volume 0.50 litres (constant), amount 0.200 mol (variable), temperature 298 K "
            "(constant), pressure 9.786 atm (variable). 50 molecules in the vessel. Animation "
            "running. Guided tour, step 1 of 6.");
  window->OnCommand(CM_NEXT);
  Repaint();
  EXPECT_EQ(CanvasDescription(),
            "Volume 2.00 litres (variable), amount 0.200 mol (constant), temperature 298 K "
            "(constant), pressure 2.447 atm (variable). 50 molecules in the vessel. Animation "
            "running. Guided tour, step 2 of 6.");
  // Start and Pause do nothing in the tour, and neither does what is heard.
  window->OnCommand(CM_PAUSE);
  EXPECT_NE(CanvasDescription().find("Animation running. Guided tour, step 2 of 6."),
            std::string::npos);
  window->OnCommand(CM_MANUAL);
  Repaint();
  EXPECT_NE(CanvasDescription().find("0 molecules in the vessel. Animation stopped. Manual mode."),
            std::string::npos)
      << CanvasDescription();
}

}  // namespace
