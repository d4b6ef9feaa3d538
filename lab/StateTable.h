#pragma once
// The lab's table of recorded states: one row for each Record State, and one for each
// tick of a tour step, which are the points its state graph draws. It holds a fixed
// number of rows and, once full, refuses more rather than dropping any.
#include <cstdint>
#include <span>
#include <vector>

#include "gas/GasState.h"

struct StateRow {
  int number = 0;      // 1, 2, ... in the order recorded; starts again after Clear
  double seconds = 0;  // since the lab started
  int step = 0;        // 0 in manual mode, else the tour step 1..6
  GasState gas;        // the four quantities and which two vary
};

class StateTable {
 public:
  static constexpr int kCapacity = 10000;

  // Adds a row; false, and nothing added, when the table is full.
  bool Record(double seconds, int step, const GasState& gas);
  void Clear();
  // Puts back rows kept from before (numbered as they were, in order), with the number the
  // next row takes and whether they had been saved; false, and the table left empty, when
  // they are not a table this one could have recorded.
  bool Restore(std::vector<StateRow> rows, int nextNumber, bool unsaved);
  bool Full() const { return rows_.size() >= kCapacity; }
  int Size() const { return static_cast<int>(rows_.size()); }
  std::span<const StateRow> Rows() const { return rows_; }
  int NextNumber() const { return nextNumber_; }

  // Whether rows were recorded since the table was last saved or copied whole: leaving
  // then would lose them. A cleared table has nothing to lose.
  bool Unsaved() const { return unsaved_; }
  void MarkSaved() { unsaved_ = false; }

 private:
  std::vector<StateRow> rows_;
  int nextNumber_ = 1;
  bool unsaved_ = false;
};
