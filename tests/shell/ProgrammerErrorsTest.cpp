// A broken invariant of our own stops the program with a message that names it, rather
// than reading past the molecules or dividing by nothing. Each case runs in a child
// process, started afresh so that the window system's threads are not forked.
#include <gtest/gtest.h>

#include <functional>

#include "gas/IdealGas.h"
#include "gas/Molecule.h"

namespace {

class ProgrammerErrors : public ::testing::Test {
 protected:
  void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

TEST_F(ProgrammerErrors, MoleculeIndexOutsideOneToFiftyStops) {
  MoleculeArray molecules;
  const MoleculeArray& constant = molecules;
  for (const int i : {0, 51, -1}) {
    EXPECT_DEATH(molecules[i].X = 1, "IsMoleculeIndex") << i;
    EXPECT_DEATH((void)constant[i].Y, "IsMoleculeIndex") << i;
  }
  // The ends themselves are molecules.
  molecules[1].X = 7;
  molecules[50].X = 9;
  EXPECT_EQ(constant[1].X, 7);
  EXPECT_EQ(constant[50].X, 9);
}

TEST_F(ProgrammerErrors, EquationDividingByZeroStops) {
  struct Case {
    const char* name;
    std::function<void()> solve;
    const char* divisor;
  };
  const Case cases[] = {
      {"pressure at no volume", [] { (void)PressureOf(0.1, 298, 0); }, "volume != 0"},
      {"volume at no pressure", [] { (void)VolumeOf(0.1, 298, 0); }, "pressure != 0"},
      {"amount at 0 K", [] { (void)MolesOf(4.9, 0.5, 0); }, "temperature != 0"},
      {"temperature without gas", [] { (void)TemperatureOf(4.9, 0.5, 0); }, "moles != 0"},
  };
  for (const Case& c : cases) EXPECT_DEATH(c.solve(), c.divisor) << c.name;
  // Beside the zero the same functions answer as the worked example has it.
  EXPECT_EQ(Round(PressureOf(0.1, 298, 0.5) * 1e5), 489316);
}

}  // namespace
