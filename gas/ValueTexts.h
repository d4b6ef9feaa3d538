#pragma once
// What the value text beside each bar says for a value. Every writer of a value text, the
// handlers' and the tour's alike, takes its text from here.
#include <string>

#include "gas/Units.h"

std::string VolumeValueText(double volume);  // fixed(V, 5, 2)
std::string MolesValueText(double moles);    // fixed(n, 5, 3)
// T, then " K"; with Celsius chosen, the whole degrees Celsius after it ("298 K (25 °C)").
std::string TemperatureValueText(int temperature, const Units& units = {});
// In atm: fixed(P, 6, 3), then " atm". In another unit, converted and written with that
// unit's decimals, padded as wide.
std::string PressureValueText(double pressure, const Units& units = {});
// The pressure bar's own handler writes a pressure in atm with one decimal only; another
// unit is written as PressureValueText writes it.
std::string PressureBarValueText(double pressure, const Units& units = {});
// A pressure in atm as a number in `unit`, rounded to the unit's decimals, with the
// language's decimal separator and no padding; for the table and the spoken texts.
std::string PressureNumber(double pressure, PressureUnit unit);
