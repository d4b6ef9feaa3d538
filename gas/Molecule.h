#pragma once
#include <array>
#include <cstdint>

#include "platform/Check.h"

// One molecule: the top-left corner of its glyph in client pixels, and its displacement
// per animation step.
struct Molecule {
  std::uint16_t X = 0;
  std::uint16_t Y = 0;
  std::int16_t DX = 0;
  std::int16_t DY = 0;
};

constexpr int kMoleculeCapacity = 50;

constexpr bool IsMoleculeIndex(int i) {
  return i >= 1 && i <= kMoleculeCapacity;
}

// Molecules 1..50, numbered as everywhere else. Every loop over them is bounded by 50 (the
// count of molecules shown may pass it), so an index outside 1..50 is a bug in the caller.
class MoleculeArray {
 public:
  Molecule& operator[](int i) {
    MOLVAP_CHECK(IsMoleculeIndex(i));
    return slots_[static_cast<std::size_t>(i)];
  }
  const Molecule& operator[](int i) const {
    MOLVAP_CHECK(IsMoleculeIndex(i));
    return slots_[static_cast<std::size_t>(i)];
  }

 private:
  std::array<Molecule, kMoleculeCapacity + 1> slots_{};  // slot 0 unused
};
