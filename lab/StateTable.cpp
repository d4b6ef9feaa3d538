#include "lab/StateTable.h"

bool StateTable::Record(double seconds, int step, const GasState& gas) {
  if (Full()) return false;
  // The whole capacity is taken at the first row, not at start-up (most sessions record
  // nothing), and never again: a tour records on every tick, and a reallocation there
  // would copy up to the full table in the middle of an animation frame.
  if (rows_.capacity() < kCapacity) rows_.reserve(kCapacity);
  rows_.push_back({nextNumber_++, seconds, step, gas});
  return true;
}

void StateTable::Clear() {
  // clear() keeps the reserved memory, so the next recording still never reallocates.
  rows_.clear();
  nextNumber_ = 1;
}
