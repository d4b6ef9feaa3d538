#pragma once
// PV = nRT and the ties between the four quantities, their bars and their texts.

constexpr double kGasConstant = 0.0821;  // litre atm / (mol K)

// Bar position <-> value.
constexpr double VolumeFromPosition(int p) { return 0.5 + p / 100.0; }
constexpr double MolesFromPosition(int p) { return p / 500.0; }
constexpr int TemperatureFromPosition(int p) { return p + 200; }
constexpr double PressureFromPosition(int p) { return p / 10.0; }
int VolumePosition(double volume);       // Round((V - 0.5) * 100)
int MolesPosition(double moles);         // Round(n * 500)
int TemperaturePosition(int temperature);  // T - 200
int PressurePosition(double pressure);   // Round(P * 10)

// Scene quantities that follow the state.
int PistonHeightFor(double volume);   // Round(V * 100)
int MoleculeCountFor(double moles);   // Round(n * 50 / 0.2)
