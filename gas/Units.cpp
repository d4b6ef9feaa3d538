#include "gas/Units.h"

#include <array>
#include <cctype>
#include <cmath>

#include "gas/Rounding.h"

namespace {

struct PressureUnitFacts {
  PressureUnit unit;
  std::string_view symbol;
  double perAtm;
  int decimals;
};

constexpr std::array<PressureUnitFacts, 4> kPressureUnits{{
    {PressureUnit::Atm, "atm", 1.0, 3},
    {PressureUnit::KPa, "kPa", 101.325, 1},
    {PressureUnit::Bar, "bar", 1.01325, 3},
    {PressureUnit::MmHg, "mmHg", 760.0, 0},
}};

const PressureUnitFacts& FactsOf(PressureUnit unit) {
  for (const PressureUnitFacts& facts : kPressureUnits) {
    if (facts.unit == unit) return facts;
  }
  return kPressureUnits[0];
}

bool SameLetters(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  }
  return true;
}

}  // namespace

std::string_view PressureSymbol(PressureUnit unit) {
  return FactsOf(unit).symbol;
}

int PressureDecimals(PressureUnit unit) {
  return FactsOf(unit).decimals;
}

double PressureIn(double atm, PressureUnit unit) {
  return atm * FactsOf(unit).perAtm;
}

double RoundedTo(double x, int decimals) {
  // The product is rounded to the nearest double first, which puts a decimal half (1.05 kPa
  // is 1.0499999… in binary) on the exact half that Round then takes away from zero.
  const double scale = std::pow(10.0, decimals);
  return static_cast<double>(Round(x * scale)) / scale;
}

int CelsiusOf(int kelvin) {
  return static_cast<int>(Round(kelvin - 273.15));
}

std::optional<Units> ReadUnits(std::string_view text) {
  const std::size_t comma = text.find(',');
  if (comma == std::string_view::npos) return std::nullopt;
  const std::string_view pressure = text.substr(0, comma);
  const std::string_view temperature = text.substr(comma + 1);
  Units units;
  bool known = false;
  for (const PressureUnitFacts& facts : kPressureUnits) {
    if (SameLetters(pressure, facts.symbol)) {
      units.pressure = facts.unit;
      known = true;
    }
  }
  if (!known) return std::nullopt;
  if (temperature == "C" || temperature == "c") {
    units.celsius = true;
  } else if (temperature != "K" && temperature != "k") {
    return std::nullopt;
  }
  return units;
}

std::string UnitsText(const Units& units) {
  std::string text(PressureSymbol(units.pressure));
  text += units.celsius ? ",C" : ",K";
  return text;
}
