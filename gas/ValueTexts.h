#pragma once
// What the value text beside each bar says for a value. Every writer of a value text, the
// handlers' and the tour's alike, takes its text from here.
#include <string>

std::string VolumeValueText(double volume);         // fixed(V, 5, 2)
std::string MolesValueText(double moles);           // fixed(n, 5, 3)
std::string TemperatureValueText(int temperature);  // T, then " K"
std::string PressureValueText(double pressure);     // fixed(P, 6, 3), then " atm"
// The pressure bar's own handler writes the pressure with one decimal only.
std::string PressureBarValueText(double pressure);  // fixed(P, 5, 1), then " atm"
