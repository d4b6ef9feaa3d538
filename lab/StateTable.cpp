#include "lab/StateTable.h"

bool StateTable::Record(double seconds, int step, const GasState& gas) {
  if (Full()) return false;
  // The whole capacity is taken at the first row, not at start-up (most sessions record
  // nothing), and never again: a tour records on every tick, and a reallocation there
  // would copy up to the full table in the middle of an animation frame.
  if (rows_.capacity() < kCapacity) rows_.reserve(kCapacity);
  rows_.push_back({nextNumber_++, seconds, step, gas});
  unsaved_ = true;
  return true;
}

void StateTable::Clear() {
  // clear() keeps the reserved memory, so the next recording still never reallocates.
  rows_.clear();
  nextNumber_ = 1;
  unsaved_ = false;
}

bool StateTable::Restore(std::vector<StateRow> rows, int nextNumber, bool unsaved) {
  Clear();
  if (rows.size() > kCapacity) return false;
  int before = 0;
  for (const StateRow& row : rows) {
    if (row.number <= before || row.step < 0 || row.step > 6) return false;
    before = row.number;
  }
  if (nextNumber <= before) return false;
  rows_.reserve(kCapacity);
  rows_.assign(rows.begin(), rows.end());
  nextNumber_ = nextNumber;
  unsaved_ = unsaved && !rows_.empty();
  return true;
}
