// A state link is written in the lab's digits with "." always, and read strictly: what a
// pasted address or a browser's escaping adds is taken off, and anything else gives a
// short message that names what is wrong instead of a state.
#include <gtest/gtest.h>

#include <string>

#include "data/StateLink.h"

namespace {

GasState State(double volume, double moles, int temperature, const char* vars) {
  GasState s;
  s.volume = volume;
  s.moles = moles;
  s.temperature = static_cast<std::int16_t>(temperature);
  const std::string v = vars;
  s.volumeVariable = v.find('V') != std::string::npos;
  s.molesVariable = v.find('n') != std::string::npos;
  s.temperatureVariable = v.find('T') != std::string::npos;
  s.pressureVariable = v.find('P') != std::string::npos;
  return s;
}

TEST(StateLinkText, WritesTheShownDigitsAndTheVariablesInTheirOrder) {
  EXPECT_EQ(StateLinkText(GasState{}), "V=0.50&n=0.000&T=298&vars=nP");
  // The variables come out V, n, T, P whichever way they were chosen.
  EXPECT_EQ(StateLinkText(State(2.0, 0.2, 400, "TV")), "V=2.00&n=0.200&T=400&vars=VT");
  EXPECT_EQ(StateLinkText(State(1.0, 0.1, 200, "Pn")), "V=1.00&n=0.100&T=200&vars=nP");
  // Followed values off the bars' steps are written as the lab shows them.
  EXPECT_EQ(StateLinkText(State(0.97863, 0.0204367, 251, "VP")), "V=0.98&n=0.020&T=251&vars=VP");
  EXPECT_EQ(StateLinkText(State(1.234, 0.1235001, 300, "nT")), "V=1.23&n=0.124&T=300&vars=nT");
}

struct Good {
  const char* text;
  double volume, moles;
  int temperature;
  const char* vars;
};

TEST(ReadStateLink, ReadsLinksAsTheyArriveFromAddressesAndTyping) {
  const Good cases[] = {
      {"V=0.50&n=0.100&T=298&vars=VT", 0.5, 0.1, 298, "VT"},
      {"#V=0.50&n=0.100&T=298&vars=VT", 0.5, 0.1, 298, "VT"},
      {"https://example.org/lab/index.html?x=1#V=1.25&n=0.123&T=300&vars=nP", 1.25, 0.123, 300,
       "nP"},
      // Any order, names and letters in either case, fewer or more zeros, a plus sign.
      {"vars=tv&t=400&N=0.2&v=2", 2.0, 0.2, 400, "VT"},
      {"V=+0.500000&n=0&T=200.000&vars=Pn", 0.5, 0.0, 200, "nP"},
      // Escaped once by a browser or a mail program.
      {"V%3D0.75%26n=0.050&T=250&vars=%56%54", 0.75, 0.05, 250, "VT"},
  };
  for (const Good& c : cases) {
    SCOPED_TRACE(c.text);
    const StateLinkReading reading = ReadStateLink(c.text);
    ASSERT_TRUE(reading.state) << reading.problem;
    EXPECT_EQ(reading.problem, "");
    EXPECT_EQ(*reading.state, State(c.volume, c.moles, c.temperature, c.vars));
  }
}

struct Bad {
  std::string text;
  std::string says;  // a piece the message must contain
};

void PrintTo(const Bad& b, std::ostream* os) {
  *os << testing::PrintToString(b.text.substr(0, 60));
}

class HostileLink : public testing::TestWithParam<Bad> {};

TEST_P(HostileLink, GivesAShortMessageThatNamesTheProblem) {
  const Bad& b = GetParam();
  const StateLinkReading reading = ReadStateLink(b.text);
  EXPECT_FALSE(reading.state);
  EXPECT_NE(reading.problem.find(b.says), std::string::npos) << reading.problem;
  EXPECT_LE(reading.problem.size(), 120u) << reading.problem;
  for (char c : reading.problem) {
    EXPECT_FALSE(static_cast<unsigned char>(c) < 0x20 || c == 0x7f) << reading.problem;
  }
}

const std::string kRest = "&n=0.100&T=298&vars=VT";

INSTANTIATE_TEST_SUITE_P(
    Problems, HostileLink,
    testing::Values(Bad{"", "empty"}, Bad{"#", "empty"}, Bad{"https://example.org/#", "empty"},
                    Bad{std::string(10'000, 'V'), "too long: 10000"},
                    Bad{"V=0.50" + kRest + std::string(240, ' '), "too long"},
                    // Not numbers.
                    Bad{"V=1e0" + kRest, "V=1e0 is not a number"},
                    Bad{"V=NaN" + kRest, "V=NaN is not a number"},
                    Bad{"V=0.50&n=inf&T=298&vars=VT", "n=inf is not a number"},
                    Bad{"V=1,5" + kRest, "V=1,5 is not a number"},
                    Bad{"V=.5" + kRest, "V=.5 is not"}, Bad{"V=1." + kRest, "V=1. is not"},
                    Bad{"V=" + kRest, "V= is not a number"}, Bad{"V=0x1" + kRest, "V=0x1 is not"},
                    Bad{"V= 1" + kRest, "V= 1 is not"}, Bad{"V=1\x01\x7f" + kRest, "V=1?? is not"},
                    Bad{"V=0.50&n=0.100&T=2\xc3\xa9&vars=VT", "T=2?? is not"},
                    // Out of the bars' ranges, the range named with its unit.
                    Bad{"V=0.50&n=-1&T=298&vars=VT",
                        "n=-1 is out of range: the amount goes from 0.000 to "
                        "0.200 mol"},
                    Bad{"V=99999999999999999999999999999999999999" + kRest,
                        "V=999999999999999999999999... is out of range"},
                    Bad{"V=2.01" + kRest, "0.50 to 2.00 L"}, Bad{"V=0.49" + kRest, "V=0.49 is out"},
                    Bad{"V=2.0000001" + kRest, "V=2.0000001 is out"},
                    Bad{"V=0.50&n=0.2001&T=298&vars=VT", "n=0.2001 is out"},
                    Bad{"V=0.50&n=0.100&T=401&vars=VT",
                        "T=401 is out of range: the temperature goes from "
                        "200 to 400 K"},
                    Bad{"V=0.50&n=0.100&T=199.999&vars=VT", "T=199.999 is out"},
                    // Between the steps.
                    Bad{"V=0.505" + kRest, "V=0.505 lies between the volume bar's steps"},
                    Bad{"V=0.50&n=0.0005&T=298&vars=VT", "n=0.0005 has too many decimals"},
                    Bad{"V=0.50&n=0.100&T=298.5&vars=VT", "T=298.5 is not a whole number"},
                    // Names and parts.
                    Bad{"V=0.50&V=0.60" + kRest, "V is given twice"},
                    Bad{"V=0.50&n=0.100&t=298&T=298&vars=VT", "T is given twice"},
                    Bad{"V=0.50" + kRest + "&P=4.89", "\"P\" is not a name"},
                    Bad{"V=0.50" + kRest + "&" + std::string(100, 'x') + "=1",
                        "\"xxxxxxxxxxxxxxxxxxxxxxxx...\" is not a name"},
                    Bad{"V=0.50" + kRest + "&", "\"\" is not of the form name=value"},
                    Bad{"V=0.50&&n=0.100&T=298&vars=VT", "\"\" is not of the form"},
                    Bad{"V0.50" + kRest, "\"V0.50\" is not of the form"},
                    Bad{"=0.50" + kRest, "\"=0.50\" is not of the form"},
                    Bad{"n=0.100&T=298&vars=VT", "has no V"},
                    Bad{"V=0.50&T=298&vars=VT", "has no n"},
                    Bad{"V=0.50&n=0.100&vars=VT", "has no T"},
                    Bad{"V=0.50&n=0.100&T=298", "has no vars"},
                    // The variable pair.
                    Bad{"V=0.50&n=0.100&T=298&vars=VV", "vars=VV does not name two different"},
                    Bad{"V=0.50&n=0.100&T=298&vars=X", "vars=X does not"},
                    Bad{"V=0.50&n=0.100&T=298&vars=VTP", "vars=VTP does not"},
                    Bad{"V=0.50&n=0.100&T=298&vars=", "vars= does not"},
                    Bad{"V=0.50&n=0.100&T=298&vars=nv ", "vars=nv  does not"},
                    // Escapes: broken ones, and what a good one may decode to.
                    Bad{"V=0.50%" + kRest, "\"%&n\" is a broken escape"},
                    Bad{"V=0.50" + kRest + "%", "\"%\" is a broken escape"},
                    Bad{"V=0.50" + kRest + "%4", "\"%4\" is a broken escape"},
                    Bad{"%zzV=0.50" + kRest, "\"%zz\" is a broken escape"},
                    Bad{"V=0.5%000" + kRest, "V=0.5?0 is not a number"}));

}  // namespace
