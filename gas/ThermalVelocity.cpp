#include "gas/ThermalVelocity.h"

#include <algorithm>

#include "gas/Rounding.h"
#include "platform/Random.h"

namespace {

// Both components from 0..k-1, drawn as a pair until neither is zero, then a sign for
// each. The order of the draws is fixed so that a seeded run always repeats itself.
void DrawVelocity(Molecule& molecule, long k) {
  // With fewer than two values to draw from, no non-zero pair would ever come up; the
  // temperatures of the program never get there, but a wrong one must not hang it.
  const int bound = static_cast<int>(std::max(k, 2L));
  do {
    molecule.DX = static_cast<std::int16_t>(platform::Random(bound));
    molecule.DY = static_cast<std::int16_t>(platform::Random(bound));
  } while (molecule.DX == 0 || molecule.DY == 0);
  if (platform::Random(2) == 0) molecule.DX = static_cast<std::int16_t>(-molecule.DX);
  if (platform::Random(2) == 0) molecule.DY = static_cast<std::int16_t>(-molecule.DY);
}

}  // namespace

void DrawThermalVelocity(Molecule& molecule, int temperature) {
  DrawVelocity(molecule, Round(temperature / 50.0 + temperature / 100.0));
}

void DrawStartingVelocity(Molecule& molecule, int temperature) {
  DrawVelocity(molecule, Round(temperature / 50.0));
}
