// Rounding to whole numbers, the fixed-point value texts, and the ties between bar
// positions and values.
#include <gtest/gtest.h>

#include <string>

#include "gas/EquationOfState.h"
#include "gas/Rounding.h"

namespace {

TEST(Round, HalvesGoAwayFromZero) {
  struct Case {
    double x;
    long expected;
  };
  for (const Case c : {Case{2.5, 3}, Case{-2.5, -3}, Case{0.5, 1}, Case{-0.5, -1},
                       Case{1.4999999, 1}, Case{-1.4999999, -1}, Case{48.9316, 49},
                       Case{97.8632, 98}, Case{0.0, 0}, Case{1192.0, 1192}}) {
    EXPECT_EQ(Round(c.x), c.expected) << c.x;
  }
}

TEST(Fixed, PadsOnTheLeftRoundsAndNeverCuts) {
  struct Case {
    double x;
    int width, decimals;
    const char* expected;
  };
  for (const Case c : {
           Case{0.5, 5, 2, " 0.50"},
           Case{0.0, 5, 3, "0.000"},
           Case{0.1, 5, 3, "0.100"},
           Case{0.0, 6, 3, " 0.000"},
           Case{4.89316, 6, 3, " 4.893"},
           Case{9.78632, 5, 1, "  9.8"},
           Case{15.0, 6, 3, "15.000"},
           Case{15.0, 5, 1, " 15.0"},
           Case{0.0596, 5, 3, "0.060"},
           Case{12345.678, 5, 2, "12345.68"},
           Case{-0.25, 6, 2, " -0.25"},
           Case{-1234.5678, 5, 1, "-1234.6"},
       }) {
    EXPECT_EQ(Fixed(c.x, c.width, c.decimals), c.expected) << c.x;
  }
}

TEST(Fixed, AValueWiderThanAnyFieldIsWrittenWhole) {
  const std::string text = Fixed(1e80, 5, 2);
  ASSERT_EQ(text.size(), 84u);
  EXPECT_EQ(text.substr(0, 2), "10");
  EXPECT_EQ(text.substr(text.size() - 3), ".00");
}

// Every position of every bar stands for a value that leads back to the same position, so
// writing a stored value never moves a bar by one.
TEST(BarPositions, EveryPositionSurvivesTheRoundTrip) {
  for (int p = 0; p <= 150; ++p) {
    EXPECT_EQ(VolumePosition(VolumeFromPosition(p)), p);
    EXPECT_EQ(PressurePosition(PressureFromPosition(p)), p);
  }
  for (int p = 0; p <= 100; ++p) EXPECT_EQ(MolesPosition(MolesFromPosition(p)), p);
  for (int p = 0; p <= 200; ++p) EXPECT_EQ(TemperaturePosition(TemperatureFromPosition(p)), p);
}

TEST(SceneQuantities, FollowVolumeAndAmount) {
  EXPECT_EQ(PistonHeightFor(0.5), 50);
  EXPECT_EQ(PistonHeightFor(0.8155267), 82);
  EXPECT_EQ(PistonHeightFor(2.0), 200);
  EXPECT_EQ(MoleculeCountFor(0.0), 0);
  EXPECT_EQ(MoleculeCountFor(0.1), 25);
  EXPECT_EQ(MoleculeCountFor(0.0204367), 5);
  EXPECT_EQ(MoleculeCountFor(0.0596), 15);
  EXPECT_EQ(MoleculeCountFor(0.2), 50);
  EXPECT_EQ(VolumePosition(0.6711409), 17);
  EXPECT_EQ(PressurePosition(9.78632), 98);
}

}  // namespace
