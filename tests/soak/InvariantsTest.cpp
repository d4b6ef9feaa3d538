// The random-input test is only as good as its rules: each rule must notice the fault it
// is there for, and a sound window must pass them all.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "platform/Controls.h"
#include "platform/Menu.h"
#include "platform/Types.h"
#include "resources/CommandIds.h"
#include "tests/common/LabFixture.h"
#include "tests/soak/Invariants.h"

namespace {

using Action = platform::ScrollBar::Action;

class InvariantsTest : public LabFixture {
 protected:
  // Moles and pressure vary at start; fifty moles-bar positions give n = 0.1, P = 4.89316.
  void Fill(int position) { DragTo(*window->MolesBar, position); }
  std::vector<std::string> Violations(bool shortForm = false) {
    return FindViolations(*window, {.betweenEvents = true, .pressureShortFormAllowed = shortForm});
  }
};

TEST_F(InvariantsTest, SoundWindowsPass) {
  EXPECT_TRUE(Violations().empty()) << "at start-up";
  Fill(50);
  EXPECT_TRUE(Violations().empty()) << "after adding gas";
  // Volume and temperature vary: a cut-back volume and a rounded temperature.
  window->lab.gas.volumeVariable = window->lab.gas.temperatureVariable = true;
  window->lab.gas.molesVariable = window->lab.gas.pressureVariable = false;
  window->VolumeBar->UserAction(Action::Thumb, 150);
  ASSERT_EQ(window->lab.gas.temperature, 400);
  ASSERT_EQ(window->VolumeBar->GetPosition(), 17);
  EXPECT_TRUE(Violations().empty()) << "after a move cut back by a bound";
  window->GetMenu()->Choose(CM_START);
  EXPECT_TRUE(Violations().empty()) << "while running";
}

TEST_F(InvariantsTest, PressureHandlersOneDecimalTextPassesOnlyWhenAllowed) {
  Fill(50);
  window->lab.gas.molesVariable = window->lab.gas.pressureVariable = true;
  DragTo(*window->PressureBar, 100);
  ASSERT_EQ(window->PressureText->GetText(), "  9.8 atm");
  EXPECT_TRUE(Violations(true).empty());
  EXPECT_FALSE(Violations(false).empty());
}

// n = 3/500 on the moles bar: n x 250 is 1.5, which rounds to 2, but the program forms the
// count as n x 50 / 0.2 = 1.4999999999999998 and shows 1 molecule. The rule lets exactly
// that through and nothing near it.
TEST_F(InvariantsTest, CountFormedJustBelowAHalfIsTheOnlyExceptionToTheCountRule) {
  Fill(3);
  ASSERT_EQ(window->lab.MoleculeCount, 1);
  EXPECT_TRUE(Violations().empty());
  window->lab.MoleculeCount = 2;  // what Round(n x 250) gives: also fine
  EXPECT_TRUE(Violations().empty());
  window->lab.MoleculeCount = 0;
  EXPECT_FALSE(Violations().empty());
  Fill(4);
  window->lab.MoleculeCount = 1;  // 2 molecules at n = 0.008, no half in sight
  EXPECT_FALSE(Violations().empty());
}

struct Fault {
  const char* name;
  std::function<void(LabWindow&)> apply;
  const char* mentions;  // a word the report must contain
};

void PrintTo(const Fault& f, std::ostream* out) {
  *out << f.name;
}

class BrokenState : public InvariantsTest, public ::testing::WithParamInterface<Fault> {};

TEST_P(BrokenState, IsReported) {
  Fill(50);
  ASSERT_TRUE(Violations().empty());
  GetParam().apply(*window);
  const std::vector<std::string> found = Violations();
  ASSERT_FALSE(found.empty());
  std::string all;
  for (const std::string& v : found) all += v + "\n";
  EXPECT_NE(all.find(GetParam().mentions), std::string::npos) << all;
}

const Fault kFaults[] = {
    {"MolesBarOneOff", [](LabWindow& w) { w.MolesBar->SetPosition(51); }, "moles bar"},
    {"VolumeBarOneOff", [](LabWindow& w) { w.VolumeBar->SetPosition(1); }, "volume bar"},
    {"TemperatureBarOneOff", [](LabWindow& w) { w.TemperatureBar->SetPosition(99); },
     "temperature bar"},
    {"PressureBarOneOff", [](LabWindow& w) { w.PressureBar->SetPosition(50); }, "pressure bar"},
    {"ThreeVariables", [](LabWindow& w) { w.lab.gas.volumeVariable = true; }, "instead of two"},
    {"MoleculeCountOff", [](LabWindow& w) { w.lab.MoleculeCount = 24; }, "MoleculeCount"},
    {"PistonOff", [](LabWindow& w) { w.lab.PistonHeight = 51; }, "PistonHeight"},
    {"AmountAboveItsBound",
     [](LabWindow& w) {
       w.lab.gas.moles = 0.2001;
       w.lab.gas.pressure = w.lab.gas.moles * 0.0821 * w.lab.gas.temperature / w.lab.gas.volume;
     },
     "outside 0..0.2"},
    {"VolumeBelowItsBound", [](LabWindow& w) { w.lab.gas.volume = 0.49; }, "outside 0.5..2.0"},
    {"TemperatureAboveItsBound", [](LabWindow& w) { w.lab.gas.temperature = 401; }, "outside 200..400"},
    {"PressureWithoutGas",
     [](LabWindow& w) {
       w.lab.gas.moles = 0;
       w.lab.MoleculeCount = 0;
       w.MolesBar->SetPosition(0);
     },
     "with n=0"},
    {"EquationOffByAKelvin",
     [](LabWindow& w) {
       w.lab.gas.temperature = 299;
       w.TemperatureBar->SetPosition(99);
       w.TemperatureText->SetText("299 K");
     },
     "PV/(nR)"},
    {"PressureNotANumber",
     [](LabWindow& w) { w.lab.gas.pressure = std::numeric_limits<double>::quiet_NaN(); }, "not finite"},
    {"VolumeTextUnpadded", [](LabWindow& w) { w.VolumeText->SetText("0.50"); }, "volume text"},
    {"MolesTextStale", [](LabWindow& w) { w.MolesText->SetText("0.098"); }, "moles text"},
    {"TemperatureTextWithoutUnit", [](LabWindow& w) { w.TemperatureText->SetText("298"); },
     "temperature text"},
    {"RunningWithStartEnabled", [](LabWindow& w) { w.Running = true; }, "running"},
    {"TourWithManualMenus", [](LabWindow& w) { w.lab.ManualMode = false; }, "tour"},
};

INSTANTIATE_TEST_SUITE_P(Faults, BrokenState, ::testing::ValuesIn(kFaults),
                         [](const auto& info) { return std::string(info.param.name); });

struct FixedCase {
  const char* text;
  double value;
  int width, decimals;
  const char* unit;
  bool shows;
};

TEST(ShowsFixed, ReadsTheTextBack) {
  const FixedCase cases[] = {
      {" 0.50", 0.5, 5, 2, "", true},
      {"0.50", 0.5, 5, 2, "", false},      // not padded to the width
      {"  0.50", 0.5, 5, 2, "", false},    // padded past it
      {" 0.5", 0.5, 5, 2, "", false},      // too few decimals
      {" 0.51", 0.5, 5, 2, "", false},     // another value
      {" 0.67", 0.67114, 5, 2, "", true},  // rounded
      {" 4.893 atm", 4.89316, 6, 3, " atm", true},
      {" 4.893", 4.89316, 6, 3, " atm", false},  // no unit
      {"  9.8 atm", 9.78632, 5, 1, " atm", true},
      {"12345.678 atm", 12345.678, 6, 3, " atm", true},  // wider: never cut
      {" 12345.678 atm", 12345.678, 6, 3, " atm", false},
      {" 1.2e3", 1200, 5, 1, "", false},
      {"", 0, 5, 3, "", false},
  };
  for (const FixedCase& c : cases) {
    EXPECT_EQ(ShowsFixed(c.text, c.value, c.width, c.decimals, c.unit), c.shows)
        << "'" << c.text << "'";
  }
}

}  // namespace
