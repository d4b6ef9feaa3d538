// Where the handlers' own rule carries a quantity past its range. When a partner's bound
// cuts back a move, the moved quantity is recomputed from the equation with the stored
// temperature - a rounded one, off the equation by up to half a kelvin - so the amount can
// land above 0.2 mol, or the volume below 0.5 L, and from there the temperature at 401 K,
// with their bars at the end of their range. The random-input test lets exactly these
// through (InvariantScope); these are the shortest ways a user gets there that we found.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/Menu.h"
#include "resources/CommandIds.h"
#include "tests/common/LabFixture.h"
#include "tests/soak/Invariants.h"

namespace {

using Action = platform::ScrollBar::Action;
constexpr double kR = 0.0821;

class RecomputedPastBound : public LabFixture {
 protected:
  // Chooses the two varying quantities in the dialog, as letters V, n, T, P.
  void Vary(std::string_view letters) {
    const std::array<std::uint16_t, 4> words{
        letters.find('V') != std::string_view::npos, letters.find('n') != std::string_view::npos,
        letters.find('T') != std::string_view::npos, letters.find('P') != std::string_view::npos};
    dialogOpenedWith.clear();
    dialogAnswers = {[words](std::span<std::uint16_t> out) {
      std::copy(words.begin(), words.end(), out.begin());
      return platform::IDOK;
    }};
    window->GetMenu()->Choose(CM_CHANGE_VARIABLES);
    ASSERT_EQ(dialogOpenedWith.size(), 1u);
  }

  std::string AllViolations(const InvariantScope& scope) {
    std::string all;
    for (const std::string& v : FindViolations(*window, scope)) all += v + "\n";
    return all;
  }

  // With the pressure and temperature varying, the pressure bar position that rounds the
  // temperature down the most (the equation's temperature above the stored one).
  int PressureRoundingTheTemperatureDown() const {
    int best = 0;
    double bestRatio = 1;
    for (int p = 1; p <= 150; ++p) {
      const double exact = p / 10.0 * window->lab.gas.volume / (window->lab.gas.moles * kR);
      const long t = std::lround(exact);
      if (t >= 200 && t <= 400 && exact / t > bestRatio) {
        bestRatio = exact / t;
        best = p;
      }
    }
    return best;
  }
};

TEST_F(RecomputedPastBound, AmountCutBackAtTheSmallestVolumeLandsAboveTwoTenths) {
  DragTo(*window->MolesBar, 100);  // n = 0.2, P = 9.78632 at 0.5 L and 298 K
  Vary("PT");
  DragTo(*window->PressureBar, 99);  // the equation says 301.46 K; 301 K is stored
  ASSERT_EQ(window->lab.gas.temperature, 301);
  Vary("nV");
  // 0.198 mol would need 0.494 L: the volume stops at 0.5 L and the amount is recomputed
  // as 9.9 x 0.5 / (0.0821 x 301).
  window->MolesBar->UserAction(Action::LineLeft);

  EXPECT_NEAR(window->lab.gas.moles, 0.2003067, 1e-7);
  EXPECT_EQ(window->lab.gas.volume, 0.5);
  EXPECT_EQ(window->MolesBar->GetPosition(), 100);
  EXPECT_EQ(window->MolesText->GetText(), "0.200");
  EXPECT_NE(AllViolations({}).find("outside 0..0.2"), std::string::npos);
  // The pressure handler wrote its text with one decimal.
  EXPECT_EQ(AllViolations({.pressureShortFormAllowed = true, .amountRecomputedAtABound = true}),
            "");
}

TEST_F(RecomputedPastBound, RepeatedCutsCreepToFiftyOneMoleculesWithTheBarAtItsEnd) {
  DragTo(*window->MolesBar, 100);
  // Each round stores a temperature rounded down and then recomputes the amount from it,
  // until no pressure on the bar rounds the temperature down any more.
  int rounds = 0;
  for (; rounds < 20; ++rounds) {
    Vary("PT");
    const int p = PressureRoundingTheTemperatureDown();
    if (p == 0) break;
    DragTo(*window->PressureBar, p);
    Vary("nV");
    window->MolesBar->UserAction(Action::LineLeft);
    ASSERT_EQ(window->lab.gas.volume, 0.5) << "round " << rounds;
  }

  EXPECT_GE(rounds, 5);
  EXPECT_GT(window->lab.gas.moles, 0.202);
  EXPECT_EQ(window->lab.MoleculeCount, 51);  // Round(n x 250); there are 50 molecules
  EXPECT_EQ(window->MolesBar->GetPosition(), 100);
  EXPECT_EQ(std::lround(window->lab.gas.moles * 500), 101);
  const std::string strict = AllViolations({});
  EXPECT_NE(strict.find("outside 0..0.2"), std::string::npos) << strict;
  EXPECT_NE(strict.find("moles bar at 100"), std::string::npos) << strict;
  EXPECT_EQ(AllViolations({.pressureShortFormAllowed = true, .amountRecomputedAtABound = true}),
            "");
  // The animation still steps only the molecules there are.
  window->GetMenu()->Choose(CM_START);
  for (int k = 0; k < 300; ++k) window->OnMessage(WM_ANIMATE);
}

TEST_F(RecomputedPastBound, VolumeCutBackAtTheHighestTemperatureLandsBelowHalfALitre) {
  DragTo(*window->MolesBar, 90);  // n = 0.18, P = 8.80769
  Vary("nT");
  DragTo(*window->MolesBar, 67);  // the equation says 400.30 K; 400 K is stored
  ASSERT_EQ(window->lab.gas.temperature, 400);
  Vary("VT");
  // 0.51 L would take 408 K: the temperature stops at 400 K and the volume is recomputed
  // as 0.134 x 0.0821 x 400 / 8.80769.
  window->VolumeBar->UserAction(Action::LineRight);

  EXPECT_NEAR(window->lab.gas.volume, 0.4996271, 1e-7);
  EXPECT_EQ(window->VolumeBar->GetPosition(), 0);
  EXPECT_EQ(window->lab.PistonHeight, 50);
  EXPECT_NE(AllViolations({}).find("outside 0.5..2.0"), std::string::npos);
  EXPECT_EQ(AllViolations({.volumeRecomputedAtABound = true}), "");
}

TEST_F(RecomputedPastBound, TemperatureCutBackFromAVolumeBelowHalfALitreLandsAt401) {
  DragTo(*window->MolesBar, 77);  // n = 0.154, P = 7.5354664
  Vary("nT");
  DragTo(*window->MolesBar, 100);  // the equation says 229.46 K; 229 K is stored
  ASSERT_EQ(window->lab.gas.temperature, 229);
  Vary("Vn");
  // 1.93 L would take 0.77 mol: the amount stops at 0.2 and the volume is recomputed with
  // the rounded temperature, 0.2 x 0.0821 x 229 / 7.5354664.
  DragTo(*window->VolumeBar, 143);
  ASSERT_NEAR(window->lab.gas.volume, 0.4989976, 1e-7);
  Vary("nT");
  // 0.004 mol would take far above 400 K: the amount is recomputed at 400 K.
  DragTo(*window->MolesBar, 2);
  ASSERT_EQ(window->lab.gas.temperature, 400);
  Vary("VT");
  // 399 K would need 0.4988 L: the volume stops at 0.5 L and the temperature is
  // recomputed as Round(7.5354664 x 0.5 / (0.1145 x 0.0821)) = Round(400.8).
  window->TemperatureBar->UserAction(Action::LineLeft);

  EXPECT_EQ(window->lab.gas.temperature, 401);
  EXPECT_EQ(window->lab.gas.volume, 0.5);
  EXPECT_EQ(window->TemperatureBar->GetPosition(), 200);
  EXPECT_EQ(window->TemperatureText->GetText(), "401 K");
  const std::string strict = AllViolations({});
  EXPECT_NE(strict.find("outside 200..400"), std::string::npos) << strict;
  EXPECT_NE(strict.find("temperature bar at 200"), std::string::npos) << strict;
  EXPECT_EQ(AllViolations({.temperatureRecomputedAtABound = true}), "");
}

}  // namespace
