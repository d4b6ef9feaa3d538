#pragma once
#include "gas/Molecule.h"

// Gives `molecule` a new velocity for temperature T: both components drawn from
// 0..k-1 with k = Round(T / 50 + T / 100), drawn again until both are non-zero, then
// each negated with probability 1/2.
void DrawThermalVelocity(Molecule& molecule, int temperature);
// The same with the smaller start-up bound k = Round(T / 50).
void DrawStartingVelocity(Molecule& molecule, int temperature);
