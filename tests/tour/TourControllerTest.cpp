// Entering and leaving the tour: the menu through the tour, the reset to the start-up
// state, the completion message, and the input the tour refuses.
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "platform/Menu.h"
#include "resources/CommandIds.h"
#include "tests/tour/TourFixture.h"

using namespace platform;

namespace {

struct MenuState {
  int manual, automatic, next, start, pause;
  bool manualChecked, automaticChecked;
  bool operator==(const MenuState&) const = default;
};

std::ostream& operator<<(std::ostream& out, const MenuState& m) {
  return out << "manual " << m.manual << (m.manualChecked ? " checked" : "") << ", automatic "
             << m.automatic << (m.automaticChecked ? " checked" : "") << ", next " << m.next
             << ", start " << m.start << ", pause " << m.pause;
}

MenuState Menus(LabWindow& w) {
  Menu& m = *w.GetMenu();
  return {m.EnableState(CM_MANUAL), m.EnableState(CM_AUTOMATIC), m.EnableState(CM_NEXT),
          m.EnableState(CM_START),  m.EnableState(CM_PAUSE),     m.IsChecked(CM_MANUAL),
          m.IsChecked(CM_AUTOMATIC)};
}

const MenuState kManualStopped{MF_DISABLED, MF_ENABLED, MF_GRAYED, MF_ENABLED,
                               MF_GRAYED,   true,       false};
const MenuState kInTour{MF_ENABLED, MF_DISABLED, MF_ENABLED, MF_GRAYED, MF_GRAYED, false, true};

// Everything that says the window is as it was at start-up, stopped.
void ExpectStartUpState(const LabWindow& w, bool running) {
  EXPECT_TRUE(w.lab.ManualMode);
  EXPECT_FALSE(running);
  EXPECT_EQ(w.lab.gas.volume, 0.5);
  EXPECT_EQ(w.lab.gas.moles, 0.0);
  EXPECT_EQ(w.lab.gas.temperature, 298);
  EXPECT_EQ(w.lab.gas.pressure, 0.0);
  EXPECT_TRUE(w.lab.gas.molesVariable);
  EXPECT_TRUE(w.lab.gas.pressureVariable);
  EXPECT_FALSE(w.lab.gas.volumeVariable);
  EXPECT_FALSE(w.lab.gas.temperatureVariable);
  EXPECT_EQ(w.VolumeBar->GetPosition(), 0);
  EXPECT_EQ(w.MolesBar->GetPosition(), 0);
  EXPECT_EQ(w.TemperatureBar->GetPosition(), 98);
  EXPECT_EQ(w.PressureBar->GetPosition(), 0);
  EXPECT_EQ(w.VolumeText->GetText(), " 0.50");
  EXPECT_EQ(w.MolesText->GetText(), "0.000");
  EXPECT_EQ(w.TemperatureText->GetText(), "298 K");
  EXPECT_EQ(w.PressureText->GetText(), " 0.000 atm");
  EXPECT_EQ(w.lab.MoleculeCount, 0);
  EXPECT_EQ(w.lab.PistonHeight, 50);
  const Rect client = w.GetClientRect();
  const int half = client.Width() / 2;
  EXPECT_EQ(w.lab.VesselLeft, half);
  EXPECT_EQ(w.lab.VesselRight, half + 200);
  EXPECT_EQ(w.lab.VesselTop, client.bottom - 63);
  EXPECT_EQ(w.lab.VesselBottom, client.bottom - 10);
  for (int i = 1; i <= kMoleculeCapacity; ++i) {
    const Molecule& m = w.lab.Molecules[i];
    EXPECT_GE(m.X, half + 5);
    EXPECT_LE(m.X, half + 189);
    EXPECT_GE(m.Y, client.bottom - 35);
    EXPECT_LE(m.Y, client.bottom - 31);
    EXPECT_TRUE(m.DX != 0 && std::abs(m.DX) <= 5) << "molecule " << i;
    EXPECT_TRUE(m.DY != 0 && std::abs(m.DY) <= 5) << "molecule " << i;
  }
}

TEST_F(TourFixture, MenuFollowsTheModeThroughTheWholeTour) {
  ASSERT_EQ(Menus(*window), kManualStopped);
  std::vector<MenuState> whileAnnounced;
  BindMessageBox([&](Window*, const std::string& text, const std::string& caption, unsigned type) {
    messageBoxes.push_back({text, caption, type});
    whileAnnounced.push_back(Menus(*window));
    return IDOK;
  });
  window->OnCommand(CM_AUTOMATIC);
  EXPECT_EQ(Menus(*window), kInTour);
  for (int step = 2; step <= 6; ++step) {
    window->OnCommand(CM_NEXT);
    EXPECT_EQ(Menus(*window), kInTour) << "after step " << step;
  }
  // Two boxes for step one, one each for steps two to six: the tour's menu throughout.
  ASSERT_EQ(whileAnnounced.size(), 7u);
  for (const MenuState& state : whileAnnounced) EXPECT_EQ(state, kInTour);

  window->OnCommand(CM_NEXT);
  EXPECT_EQ(Menus(*window), kManualStopped);
}

TEST_F(TourFixture, NextAfterStepSixShowsTheCompletionBeforeTheReset) {
  RunTourTo(6);
  bool manualWhileShown = true;
  double molesWhileShown = 0;
  BindMessageBox([&](Window*, const std::string& text, const std::string& caption, unsigned type) {
    messageBoxes.push_back({text, caption, type});
    manualWhileShown = window->lab.ManualMode;
    molesWhileShown = window->lab.gas.moles;
    return IDOK;
  });
  const std::size_t before = messageBoxes.size();
  const auto frames = FramesOf(CM_NEXT);
  EXPECT_TRUE(frames.empty());
  ASSERT_EQ(messageBoxes.size(), before + 1);
  EXPECT_EQ(messageBoxes.back().text,
            "You have now completed the automatic portion of the program.  It is now in manual "
            "mode. Click on the scroll bars to change moles, pressure, temperature, and "
            "volume. Click on Help for more information.");
  EXPECT_EQ(messageBoxes.back().caption, "You are completed!");
  EXPECT_EQ(messageBoxes.back().type, MB_OK);
  EXPECT_FALSE(manualWhileShown);
  EXPECT_EQ(molesWhileShown, 0.2);
  ExpectStartUpState(*window, running);
  EXPECT_EQ(Menus(*window), kManualStopped);
  EXPECT_EQ(window->lab.TourStep, 6);  // left as it was; the next tour starts again at 1
}

TEST_F(TourFixture, ManualAfterStepThreeReturnsToTheStartUpState) {
  RunTourTo(3);
  ASSERT_TRUE(running);
  window->OnCommand(CM_MANUAL);
  ExpectStartUpState(*window, running);
  EXPECT_EQ(Menus(*window), kManualStopped);
  // The reset repaints with erase: the graph square goes white.
  ASSERT_GT(CountColor(GraphSquare(), kBlack), 0);
  Repaint();
  EXPECT_EQ(CountColor(GraphSquare(), kBlack), 0);
  EXPECT_EQ(CountColor(GraphSquare(), kBlue), 0);
}

TEST_F(TourFixture, AutomaticWhileRunningStopsAndStartsTheTourFromScratch) {
  window->OnCommand(CM_START);
  LabFixture::DragTo(*window->MolesBar, 50);
  ASSERT_TRUE(running);
  ASSERT_EQ(window->lab.gas.moles, 0.1);
  ASSERT_EQ(Menus(*window).pause, MF_ENABLED);

  bool checked = false;
  BindMessageBox([&](Window*, const std::string& text, const std::string& caption, unsigned type) {
    messageBoxes.push_back({text, caption, type});
    if (!checked) {
      checked = true;
      // At the first box the reset has happened and the animation is stopped.
      EXPECT_FALSE(running);
      EXPECT_EQ(window->lab.gas.moles, 0.0);
      EXPECT_EQ(window->MolesBar->GetPosition(), 0);
      EXPECT_FALSE(window->lab.ManualMode);
      EXPECT_EQ(window->lab.TourStep, 1);
    }
    return IDOK;
  });
  const auto frames = FramesOf(CM_AUTOMATIC);
  EXPECT_TRUE(checked);
  ASSERT_EQ(frames.size(), 100u);
  EXPECT_EQ(frames.front().molesText, "0.002");
  EXPECT_EQ(Menus(*window), kInTour);
}

TEST_F(TourFixture, AbandonedTourStartsAgainAtStepOne) {
  RunTourTo(4);
  window->OnCommand(CM_MANUAL);
  messageBoxes.clear();
  const auto frames = FramesOf(CM_AUTOMATIC);
  EXPECT_EQ(window->lab.TourStep, 1);
  ASSERT_EQ(frames.size(), 100u);
  ASSERT_EQ(messageBoxes.size(), 2u);
  EXPECT_EQ(messageBoxes[1].caption, "Step One");
  EXPECT_EQ(window->PressureText->GetText(), " 9.786 atm");
}

TEST_F(TourFixture, TheTourRefusesManualInputBetweenSteps) {
  RunTourTo(2);
  const FrameSnapshot before = Snapshot(*window);
  const MenuState menusBefore = Menus(*window);

  for (ScrollBar* bar : {window->VolumeBar.get(), window->MolesBar.get(),
                         window->TemperatureBar.get(), window->PressureBar.get()}) {
    const int position = bar->GetPosition();
    LabFixture::DragTo(*bar, position > 10 ? position - 10 : position + 10);
    EXPECT_EQ(bar->GetPosition(), position) << "bar " << bar->Id();
  }
  window->OnCommand(CM_PAUSE);
  EXPECT_TRUE(running);
  window->OnCommand(CM_START);
  EXPECT_TRUE(running);
  window->OnCommand(CM_CHANGE_VARIABLES);
  EXPECT_TRUE(dialogOpenedWith.empty());

  const FrameSnapshot after = Snapshot(*window);
  EXPECT_EQ(after.volume, before.volume);
  EXPECT_EQ(after.moles, before.moles);
  EXPECT_EQ(after.temperature, before.temperature);
  EXPECT_EQ(after.pressure, before.pressure);
  EXPECT_EQ(after.volumeText, before.volumeText);
  EXPECT_EQ(after.pressureText, before.pressureText);
  EXPECT_TRUE(window->lab.gas.volumeVariable && window->lab.gas.pressureVariable);
  EXPECT_FALSE(window->lab.gas.molesVariable || window->lab.gas.temperatureVariable);
  EXPECT_FALSE(window->lab.ManualMode);
  EXPECT_EQ(Menus(*window), menusBefore);
}

}  // namespace
