#pragma once
// The units the lab writes its numbers in: pressure in atmospheres (the lab's own), kPa, bar
// or mmHg, and temperature in kelvin alone or with degrees Celsius beside it. The model and
// the links keep atm and K; only what the lab writes for people is converted.
#include <optional>
#include <string>
#include <string_view>

enum class PressureUnit { Atm, KPa, Bar, MmHg };

struct Units {
  PressureUnit pressure = PressureUnit::Atm;
  bool celsius = false;
  bool operator==(const Units&) const = default;
};

// The pressure unit's symbol, as written after a number and in a link: "atm", "kPa", "bar",
// "mmHg".
std::string_view PressureSymbol(PressureUnit unit);
// Decimals a pressure is written with in `unit`: atm 3, kPa 1, bar 3, mmHg 0.
int PressureDecimals(PressureUnit unit);
// A pressure given in atm, in `unit` (1 atm = 101.325 kPa = 1.01325 bar = 760 mmHg).
double PressureIn(double atm, PressureUnit unit);
// `x` rounded to `decimals` places, halves away from zero as the lab rounds everywhere.
double RoundedTo(double x, int decimals);
// Whole degrees Celsius of a whole kelvin temperature: T - 273.15, halves away from zero.
int CelsiusOf(int kelvin);

// "kPa,C": the pressure unit, then C for Celsius beside kelvin or K for kelvin alone, as a
// link (?units=) and the command line (--units) give it; the pressure's symbol is read
// without regard to case. Nothing for any other text.
std::optional<Units> ReadUnits(std::string_view text);
std::string UnitsText(const Units& units);
