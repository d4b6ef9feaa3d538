#pragma once
#include <array>
#include <cstdint>

// One molecule: the top-left corner of its glyph in client pixels, and its displacement
// per animation step.
struct Molecule {
  std::uint16_t X = 0;
  std::uint16_t Y = 0;
  std::int16_t DX = 0;
  std::int16_t DY = 0;
};

constexpr int kMoleculeCapacity = 50;

// Molecules 1..50; index 0 is unused so that the numbering reads as everywhere else.
using MoleculeArray = std::array<Molecule, kMoleculeCapacity + 1>;
