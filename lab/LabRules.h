#pragma once
// The rules that follow from the quantities: how many molecules show, where the piston
// and the gas space stand, and the molecules' places and speeds. Each works on the lab's
// value alone; what the window shows of it is the window's business.
#include "lab/Lab.h"

struct SceneLayout;

// The start-up quantities and their variable pair (the animation's flag is the window's).
void SetStartQuantities(Lab& lab);
// Once there is a client area: the piston, the gas space and the molecules placed.
void SetStartScene(Lab& lab, const SceneLayout& layout);
// Gives all 50 molecules a starting place in the layout's start-up band near the vessel
// floor, and velocities with the start-up bound Round(T / 50).
void PlaceMolecules(Lab& lab, const SceneLayout& layout);
// Moves the gas space to where the layout puts the vessel, and every molecule by the same
// offset, so that each keeps its place in the gas space, its velocity and the path it would
// have taken; the random generator is not drawn from.
void MoveGasSpace(Lab& lab, const SceneLayout& layout);

// MoleculeCount from the moles.
void CountMolecules(Lab& lab);
// PistonHeight and VesselTop from the volume.
void MovePiston(Lab& lab, int clientBottom);
// Every molecule above VesselTop goes down onto it.
void PushMoleculesDown(Lab& lab);
// DrawThermalVelocity at the present temperature for all 50 molecules.
void NewVelocities(Lab& lab);
