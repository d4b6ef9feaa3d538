// The units the lab writes its numbers in, on plain values: conversions at the bars' ends
// and at the half-way values where rounding decides, the Celsius of every whole kelvin the
// bar reaches, and the text a link and the command line give them as.
#include <gtest/gtest.h>

#include <string>

#include "gas/Units.h"

namespace {

TEST(Units, PressuresConvertAndRoundHalvesAwayFromZeroInEveryUnit) {
  const struct {
    double atm;
    PressureUnit unit;
    double shown;
  } cases[] = {
      {0.0, PressureUnit::KPa, 0.0},
      {15.0, PressureUnit::KPa, 1519.9},  // 1519.875: the bar's end
      {1.0, PressureUnit::KPa, 101.3},    // 101.325
      {4.893, PressureUnit::KPa, 495.8},  // 495.783…
      {0.5, PressureUnit::KPa, 50.7},     // 50.6625
      {15.0, PressureUnit::Bar, 15.199},  // 15.19875
      {1.0, PressureUnit::Bar, 1.013},    // 1.01325
      {0.1, PressureUnit::Bar, 0.101},    // 0.101325
      {15.0, PressureUnit::MmHg, 11400},
      {4.893, PressureUnit::MmHg, 3719},  // 3718.68
      // Half-way values: 0.0625 atm is 47.5 mmHg, 1/16 of 760, exact in binary.
      {0.0625, PressureUnit::MmHg, 48},
      {0.0125, PressureUnit::Atm, 0.013},  // 0.0125: a half at the third decimal
      {0.0005, PressureUnit::Atm, 0.001},
      // 1.5 atm is 151.9875 kPa; 0.5 atm is 0.506625 bar, a half at the fourth decimal.
      {1.5, PressureUnit::KPa, 152.0},
      {0.5, PressureUnit::Bar, 0.507},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.atm) + " atm in " + std::string(PressureSymbol(c.unit)));
    EXPECT_DOUBLE_EQ(RoundedTo(PressureIn(c.atm, c.unit), PressureDecimals(c.unit)), c.shown);
  }
  EXPECT_DOUBLE_EQ(PressureIn(1, PressureUnit::KPa), 101.325);
  EXPECT_DOUBLE_EQ(PressureIn(1, PressureUnit::MmHg), 760);
  EXPECT_DOUBLE_EQ(RoundedTo(-2.5, 0), -3);
}

TEST(Units, CelsiusIsTheWholeDegreesOfEveryKelvinTheBarReaches) {
  const struct {
    int kelvin;
    int celsius;
  } cases[] = {{200, -73}, {273, 0}, {274, 1}, {298, 25}, {373, 100}, {400, 127}, {272, -1}};
  for (const auto& c : cases) EXPECT_EQ(CelsiusOf(c.kelvin), c.celsius) << c.kelvin << " K";
  // Never exactly half a degree from a whole kelvin: -0.15 must not read as "-0".
  for (int kelvin = 200; kelvin <= 400; ++kelvin) {
    EXPECT_EQ(CelsiusOf(kelvin), kelvin - 273) << kelvin << " K";
  }
}

TEST(Units, TheTextOfALinkReadsBackAndAnythingElseIsRefused) {
  const struct {
    const char* text;
    PressureUnit pressure;
    bool celsius;
  } good[] = {{"atm,K", PressureUnit::Atm, false},  {"kPa,C", PressureUnit::KPa, true},
              {"KPA,c", PressureUnit::KPa, true},   {"bar,K", PressureUnit::Bar, false},
              {"mmHg,C", PressureUnit::MmHg, true}, {"mmhg,k", PressureUnit::MmHg, false}};
  for (const auto& c : good) {
    SCOPED_TRACE(c.text);
    const auto units = ReadUnits(c.text);
    ASSERT_TRUE(units.has_value());
    EXPECT_EQ(units->pressure, c.pressure);
    EXPECT_EQ(units->celsius, c.celsius);
    EXPECT_EQ(ReadUnits(UnitsText(*units)), units);
  }
  EXPECT_EQ(UnitsText(Units{PressureUnit::KPa, true}), "kPa,C");
  for (const char* bad :
       {"", "kPa", "kPa,", ",C", "psi,C", "kPa,F", "kPa,C,", "kPa ,C", " ", "kPa,CC", "atm;K"}) {
    EXPECT_FALSE(ReadUnits(bad).has_value()) << '"' << bad << '"';
  }
}

}  // namespace
