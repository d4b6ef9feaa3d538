// The state of the main window right after construction and set-up.
#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "platform/Menu.h"
#include "resources/CommandIds.h"
#include "tests/common/LabFixture.h"

using namespace platform;

namespace {

class StartupState : public LabFixture {};

TEST_F(StartupState, QuantitiesFlagsAndSceneValues) {
  const Rect client = window->GetClientRect();
  const int half = client.Width() / 2;
  EXPECT_EQ(window->lab.gas.volume, 0.5);
  EXPECT_EQ(window->lab.gas.moles, 0.0);
  EXPECT_EQ(window->lab.gas.temperature, 298);
  EXPECT_EQ(window->lab.gas.pressure, 0.0);
  EXPECT_TRUE(window->lab.gas.molesVariable);
  EXPECT_TRUE(window->lab.gas.pressureVariable);
  EXPECT_FALSE(window->lab.gas.volumeVariable);
  EXPECT_FALSE(window->lab.gas.temperatureVariable);
  EXPECT_TRUE(window->lab.ManualMode);
  EXPECT_FALSE(running);
  EXPECT_EQ(window->lab.MoleculeCount, 0);
  EXPECT_EQ(window->lab.PistonHeight, 50);
  EXPECT_EQ(window->lab.Rate, 50);
  EXPECT_EQ(window->lab.VesselLeft, half);
  EXPECT_EQ(window->lab.VesselRight, half + 200);
  EXPECT_EQ(window->lab.VesselTop, client.bottom - 63);
  EXPECT_EQ(window->lab.VesselBottom, client.bottom - 10);
}

TEST_F(StartupState, TheWindowFillsTheScreenWhenSetUpEnds) {
  const Rect client = window->GetClientRect();
  EXPECT_TRUE(window->IsVisible());
  EXPECT_EQ(client.left, 0);
  EXPECT_EQ(client.top, 0);
  EXPECT_EQ(client.Width(), 1024);
  // The menu bar takes some of the screen's height; the rest is client area.
  EXPECT_GT(client.Height(), 700);
  EXPECT_LT(client.Height(), 768);
}

TEST_F(StartupState, BarsAndTexts) {
  struct Expected {
    ScrollBar* bar;
    int min, max, position, page;
    StaticText* text;
    const char* shown;
    Rect barGeometry;
    Rect textGeometry;
  };
  const int barHeight = GetSystemMetrics(SM_CYHSCROLL);
  const Expected rows[] = {
      {window->VolumeBar.get(),
       0,
       150,
       0,
       1,
       window->VolumeText.get(),
       " 0.50",
       {10, 50, 210, 50 + barHeight},
       {100, 70, 275, 85}},
      {window->MolesBar.get(),
       0,
       100,
       0,
       2,
       window->MolesText.get(),
       "0.000",
       {10, 100, 210, 100 + barHeight},
       {100, 120, 280, 135}},
      {window->TemperatureBar.get(),
       0,
       200,
       98,
       1,
       window->TemperatureText.get(),
       "298 K",
       {10, 150, 210, 150 + barHeight},
       {100, 170, 280, 185}},
      {window->PressureBar.get(),
       0,
       150,
       0,
       1,
       window->PressureText.get(),
       " 0.000 atm",
       {10, 200, 210, 200 + barHeight},
       {100, 220, 280, 235}},
  };
  for (const Expected& row : rows) {
    SCOPED_TRACE(row.shown);
    EXPECT_EQ(row.bar->GetMin(), row.min);
    EXPECT_EQ(row.bar->GetMax(), row.max);
    EXPECT_EQ(row.bar->GetPosition(), row.position);
    EXPECT_EQ(row.bar->PageMagnitude(), row.page);
    EXPECT_EQ(row.bar->LineMagnitude(), 1);
    EXPECT_EQ(row.text->GetText(), row.shown);
    const Rect bar = row.bar->Geometry();
    EXPECT_EQ(std::tie(bar.left, bar.top, bar.right, bar.bottom),
              std::tie(row.barGeometry.left, row.barGeometry.top, row.barGeometry.right,
                       row.barGeometry.bottom));
    const Rect text = row.text->Geometry();
    EXPECT_EQ(std::tie(text.left, text.top, text.right, text.bottom),
              std::tie(row.textGeometry.left, row.textGeometry.top, row.textGeometry.right,
                       row.textGeometry.bottom));
  }
  EXPECT_GT(barHeight, 8);
}

TEST_F(StartupState, MenuItemsAndStates) {
  Menu* menu = window->GetMenu();
  ASSERT_NE(menu, nullptr);
  struct Item {
    int id;
    const char* text;
    int enable;
    bool checked;
  };
  const Item items[] = {
      {CM_EXIT, "E&xit", MF_ENABLED, false},
      {CM_START, "&Start", MF_ENABLED, false},
      {CM_PAUSE, "&Pause", MF_GRAYED, false},
      {CM_CHANGE_VARIABLES, "&Change Variables/Constants", MF_ENABLED, false},
      {CM_CHANGE_RATE, "Change &Rate", MF_ENABLED, false},
      {CM_MANUAL, "&Manual", MF_DISABLED, true},
      {CM_AUTOMATIC, "&Automatic", MF_ENABLED, false},
      {CM_NEXT, "&Next", MF_GRAYED, false},
      {CM_HELP_INDEX, "Help &Index", MF_ENABLED, false},
      {CM_USING_HELP, "&Using Help", MF_ENABLED, false},
  };
  for (const Item& item : items) {
    SCOPED_TRACE(item.text);
    EXPECT_EQ(menu->ItemText(item.id), item.text);
    EXPECT_EQ(menu->EnableState(item.id), item.enable);
    EXPECT_EQ(menu->IsChecked(item.id), item.checked);
  }
}

TEST_F(StartupState, TheRateWindowExistsHiddenWithTheRateRead) {
  ASSERT_NE(window->RateWin, nullptr);
  EXPECT_EQ(window->RateWin->Rate, 50);
  EXPECT_EQ(window->RateWin->RateText->GetText(), "51");
}

// Placement over many seeds: every layout stays in the band near the floor, with
// velocities from the start-up bound, and different seeds give different layouts.
class MoleculePlacement : public LabFixture {
 protected:
  MoleculePlacement() { createInSetUp = false; }
};

TEST_F(MoleculePlacement, EveryLayoutKeepsTheBand) {
  std::set<std::vector<int>> layouts;
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    CreateWindow(seed);
    const Rect client = window->GetClientRect();
    std::vector<int> layout;
    for (int i = 1; i <= kMoleculeCapacity; ++i) {
      const Molecule& m = window->lab.Molecules[i];
      SCOPED_TRACE(i);
      EXPECT_GE(m.X, window->lab.VesselLeft + 5);
      EXPECT_LE(m.X, window->lab.VesselLeft + 189);
      EXPECT_GE(m.Y, client.bottom - 35);
      EXPECT_LE(m.Y, client.bottom - 31);
      EXPECT_TRUE(m.DX >= 1 ? m.DX <= 5 : (m.DX <= -1 && m.DX >= -5)) << m.DX;
      EXPECT_TRUE(m.DY >= 1 ? m.DY <= 5 : (m.DY <= -1 && m.DY >= -5)) << m.DY;
      layout.insert(layout.end(), {m.X, m.Y, m.DX, m.DY});
    }
    layouts.insert(layout);
    window.reset();
  }
  EXPECT_EQ(layouts.size(), 40u);
}

TEST_F(MoleculePlacement, TheSameSeedGivesTheSameLayout) {
  CreateWindow(99);
  const MoleculeArray first = window->lab.Molecules;
  window.reset();
  CreateWindow(99);
  for (int i = 1; i <= kMoleculeCapacity; ++i) {
    EXPECT_EQ(window->lab.Molecules[i].X, first[i].X);
    EXPECT_EQ(window->lab.Molecules[i].DY, first[i].DY);
  }
}

}  // namespace
