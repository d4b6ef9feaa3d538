// What a screen reader gives for each bar's value: the text under the bar with its unit and
// the role its marker shows, following every change of the text and of the roles.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "resources/CommandIds.h"
#include "shell/SpokenValues.h"
#include "tests/common/LabFixture.h"

namespace {

TEST(SpokenValue, TheShownTextWithItsUnitAndRole) {
  struct Case {
    const char* shown;
    const char* unit;
    bool variable;
    const char* spoken;
  };
  const Case cases[] = {
      {" 0.50", "litres", false, "0.50 litres, constant"},
      {"0.000", "mol", true, "0.000 mol, variable"},
      {"298 K", "", false, "298 K, constant"},
      {" 0.000 atm", "", true, "0.000 atm, variable"},
      // The pressure bar's own one-decimal form, as shown.
      {"  9.8 atm", "", true, "9.8 atm, variable"},
      {"", "mol", false, "mol, constant"},
      {"   ", "", true, ", variable"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SpokenValue(c.shown, c.unit, c.variable), c.spoken) << '"' << c.shown << '"';
  }
}

class SpokenValuesTest : public LabFixture {
 protected:
  std::array<std::string, 4> Spoken() const {
    return {window->VolumeBar->AccessibleValue(), window->MolesBar->AccessibleValue(),
            window->TemperatureBar->AccessibleValue(), window->PressureBar->AccessibleValue()};
  }
  using Words = std::array<std::string, 4>;
};

TEST_F(SpokenValuesTest, FollowTheTextsUnderTheBarsAsTheyChange) {
  EXPECT_EQ(Spoken(), (Words{"0.50 litres, constant", "0.000 mol, variable", "298 K, constant",
                             "0.000 atm, variable"}));
  // Without a paint: the texts alone carry the change.
  DragTo(*window->MolesBar, 50);
  EXPECT_EQ(Spoken(), (Words{"0.50 litres, constant", "0.100 mol, variable", "298 K, constant",
                             "4.893 atm, variable"}));
  DragTo(*window->PressureBar, 50);
  EXPECT_EQ(Spoken()[3], "5.0 atm, variable") << "the text's own one-decimal form";
  EXPECT_EQ(Spoken()[1], "0.102 mol, variable");
}

TEST_F(SpokenValuesTest, FollowTheRolesOnceTheMarkersArePainted) {
  DragTo(*window->MolesBar, 50);
  // Volume and pressure variable from now on.
  dialogAnswers.push_back([](std::span<std::uint16_t> words) {
    words[0] = 1;
    words[1] = 0;
    words[2] = 0;
    words[3] = 1;
    return platform::IDOK;
  });
  window->OnCommand(CM_CHANGE_VARIABLES);
  Repaint();
  EXPECT_EQ(Spoken(), (Words{"0.50 litres, variable", "0.100 mol, constant", "298 K, constant",
                             "4.893 atm, variable"}));
}

TEST_F(SpokenValuesTest, FollowTheTourAndItsReturnToManualMode) {
  window->OnCommand(CM_AUTOMATIC);
  Repaint();
  EXPECT_EQ(Spoken(), (Words{"0.50 litres, constant", "0.200 mol, variable", "298 K, constant",
                             "9.786 atm, variable"}));
  window->OnCommand(CM_NEXT);  // step two: the volume grows, the pressure follows
  Repaint();
  EXPECT_EQ(Spoken(), (Words{"2.00 litres, variable", "0.200 mol, constant", "298 K, constant",
                             "2.447 atm, variable"}));
  window->OnCommand(CM_MANUAL);
  Repaint();
  EXPECT_EQ(Spoken(), (Words{"0.50 litres, constant", "0.000 mol, variable", "298 K, constant",
                             "0.000 atm, variable"}));
}

}  // namespace
