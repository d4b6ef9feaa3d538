#pragma once
// The four quantities of the gas in the vessel and which two of them the bars may vary: a
// plain value, so that the rules of PV = nRT can be worked through without a window.
#include <cstdint>

enum class Quantity { Volume, Moles, Temperature, Pressure };

struct GasState {
  double volume = 0.5;             // litres, 0.5 to 2.0
  double moles = 0;                // 0 to 0.2
  std::int16_t temperature = 298;  // whole kelvin, 200 to 400
  double pressure = 0;             // atm, 0 to 15
  bool volumeVariable = false;
  bool molesVariable = true;
  bool temperatureVariable = false;
  bool pressureVariable = true;

  bool IsVariable(Quantity q) const;
  bool operator==(const GasState&) const = default;
};

// `gas` with `a` and `b` the two quantities that vary, as the variables dialog sets them.
GasState WithVariables(GasState gas, Quantity a, Quantity b);

// The bar position that shows the quantity's value in `state`.
int BarPosition(const GasState& state, Quantity q);
