// The Data menu's units on the real window: every number the lab writes follows the choice
// (value texts, the bars' spoken names, the picture's description, the open table), the
// menu checks it, it is kept for the next start in a file of its own, and a link's units
// are used without being kept, or refused in a box that names them.
#include <gtest/gtest.h>

#include <string>

#include "platform/Application.h"
#include "platform/Menu.h"
#include "platform/TableView.h"
#include "resources/CommandIds.h"
#include "tests/common/LabFixture.h"
#include "tests/common/QueueOnly.h"

using namespace platform;

namespace {

class Units : public LabFixture {
 protected:
  void Choose(int command) { window->OnCommand(command); }
  bool Checked(int command) { return window->GetMenu()->IsChecked(command); }
  // A bar move to 4.893 atm: 0.100 mol at 0.50 L and 298 K.
  void MakeSomePressure() { DragTo(*window->MolesBar, 50); }
  QueueOnly queue;
};

TEST_F(Units, ChoosingUnitsRewritesEveryNumberAndTheDefaultsBringTheOldTextsBack) {
  MakeSomePressure();
  ASSERT_EQ(window->PressureText->GetText(), " 4.893 atm");
  EXPECT_TRUE(Checked(CM_PRESSURE_ATM));
  EXPECT_FALSE(Checked(CM_CELSIUS));

  const struct {
    int command;
    const char* pressure;
    const char* temperature;
    const char* spokenName;
    int checked;
  } steps[] = {
      {CM_PRESSURE_KPA, " 495.8 kPa", "298 K", "Pressure in kilopascals", CM_PRESSURE_KPA},
      {CM_CELSIUS, " 495.8 kPa", "298 K (25 °C)", "Pressure in kilopascals", CM_PRESSURE_KPA},
      {CM_PRESSURE_MMHG, "  3719 mmHg", "298 K (25 °C)", "Pressure in millimetres of mercury",
       CM_PRESSURE_MMHG},
      {CM_PRESSURE_BAR, " 4.958 bar", "298 K (25 °C)", "Pressure in bar", CM_PRESSURE_BAR},
      {CM_CELSIUS, " 4.958 bar", "298 K", "Pressure in bar", CM_PRESSURE_BAR},
      {CM_PRESSURE_ATM, " 4.893 atm", "298 K", "Pressure in atmospheres", CM_PRESSURE_ATM},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.pressure + std::string(" / ") + step.temperature);
    Choose(step.command);
    EXPECT_EQ(window->PressureText->GetText(), step.pressure);
    EXPECT_EQ(window->TemperatureText->GetText(), step.temperature);
    EXPECT_EQ(window->PressureBar->AccessibleName(), step.spokenName);
    for (int command : {CM_PRESSURE_ATM, CM_PRESSURE_KPA, CM_PRESSURE_BAR, CM_PRESSURE_MMHG})
      EXPECT_EQ(Checked(command), command == step.checked) << command;
  }
  // The model keeps atm and K whatever is shown.
  EXPECT_NEAR(window->lab.gas.pressure, 4.893, 0.0005);
}

TEST_F(Units, TheDescriptionAndTheOpenTableSayTheChosenUnits) {
  MakeSomePressure();
  window->OnCommand(CM_RECORD_STATE);
  window->OnCommand(CM_DATA_TABLE);
  ASSERT_TRUE(window->TableWin);
  TableView& view = *window->TableWin->View;
  ASSERT_EQ(view.ColumnCount(), 8);

  Choose(CM_PRESSURE_KPA);
  Choose(CM_CELSIUS);
  EXPECT_NE(window->DescribeScene().find("temperature 298 K (25 °C)"), std::string::npos)
      << window->DescribeScene();
  EXPECT_NE(window->DescribeScene().find("pressure 495.8 kPa"), std::string::npos);
  ASSERT_EQ(view.ColumnCount(), 9);
  EXPECT_EQ(view.Header(6), "T (°C)");
  EXPECT_EQ(view.Header(7), "P (kPa)");
  ASSERT_EQ(view.RowCount(), 1);
  EXPECT_EQ(view.Cell(0, 6), "25");
  EXPECT_EQ(view.Cell(0, 7), "495.8");
}

TEST_F(Units, TheChoiceIsKeptForTheNextStartInAFileOfItsOwn) {
  Choose(CM_PRESSURE_KPA);
  Choose(CM_CELSIUS);
  EXPECT_EQ(folder->ReadFile("molvap-view.txt"), "units=kPa,C\n");
  EXPECT_EQ(folder->ReadFile("molvap.dat"), "50\r\n");

  window.reset();
  CreateWindow();
  EXPECT_EQ(window->PressureText->GetText(), "   0.0 kPa");
  EXPECT_EQ(window->TemperatureText->GetText(), "298 K (25 °C)");
  EXPECT_TRUE(Checked(CM_PRESSURE_KPA));
  EXPECT_TRUE(Checked(CM_CELSIUS));

  // What is not a choice this program wrote starts the lab in atm and K.
  for (const char* kept : {"units=psi,F\n", "garbage", "units=\n"}) {
    SCOPED_TRACE(kept);
    folder->WriteFile("molvap-view.txt", kept);
    window.reset();
    CreateWindow();
    EXPECT_EQ(window->PressureText->GetText(), " 0.000 atm");
    EXPECT_TRUE(Checked(CM_PRESSURE_ATM));
  }
}

TEST_F(Units, ALinksUnitsAreUsedWithoutBeingKeptAndUnknownOnesAreNamedInABox) {
  window.reset();
  beforeCreate = [](LabWindow& w) { w.TakeUnitsFromLink("bar,C"); };
  CreateWindow();
  queue.ProcessPending();
  EXPECT_EQ(window->PressureText->GetText(), " 0.000 bar");
  EXPECT_EQ(window->TemperatureText->GetText(), "298 K (25 °C)");
  EXPECT_TRUE(messageBoxes.empty());
  EXPECT_FALSE(std::filesystem::exists(folder->path() / "molvap-view.txt"));

  window.reset();
  beforeCreate = [](LabWindow& w) { w.TakeUnitsFromLink("psi,C"); };
  CreateWindow();
  queue.ProcessPending();
  ASSERT_EQ(messageBoxes.size(), 1u);
  EXPECT_EQ(messageBoxes[0].caption, "Units Not Known");
  EXPECT_NE(messageBoxes[0].text.find("\"psi,C\""), std::string::npos) << messageBoxes[0].text;
  EXPECT_EQ(window->PressureText->GetText(), " 0.000 atm");
  EXPECT_EQ(window->TemperatureText->GetText(), "298 K");
}

}  // namespace
