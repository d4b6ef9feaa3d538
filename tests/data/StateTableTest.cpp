// The recorded-states table keeps every row it accepts, refuses rows once full and numbers
// them from 1 again after Clear.
#include <gtest/gtest.h>

#include "lab/StateTable.h"

namespace {

GasState StateWithMoles(double moles) {
  GasState gas;
  gas.moles = moles;
  gas.pressure = 1.25;
  return gas;
}

TEST(StateTable, KeepsWhatWasRecordedAndNumbersRowsInOrder) {
  StateTable table;
  EXPECT_TRUE(table.Rows().empty());
  GasState tour = StateWithMoles(0.05);
  tour.temperature = 400;
  tour.volumeVariable = true;
  tour.molesVariable = false;
  ASSERT_TRUE(table.Record(1.5, 0, StateWithMoles(0.1)));
  ASSERT_TRUE(table.Record(2.25, 4, tour));
  ASSERT_EQ(table.Size(), 2);
  const StateRow& first = table.Rows()[0];
  const StateRow& second = table.Rows()[1];
  EXPECT_EQ(first.number, 1);
  EXPECT_EQ(first.seconds, 1.5);
  EXPECT_EQ(first.step, 0);
  EXPECT_EQ(first.gas, StateWithMoles(0.1));
  EXPECT_EQ(second.number, 2);
  EXPECT_EQ(second.seconds, 2.25);
  EXPECT_EQ(second.step, 4);
  EXPECT_EQ(second.gas, tour);
}

TEST(StateTable, FillsExactlyToCapacityWithoutMovingItsRowsThenRefusesMore) {
  StateTable table;
  ASSERT_TRUE(table.Record(0, 0, StateWithMoles(0)));
  // Taken once at the first row: every later row, a tour tick's included, lands in place.
  const StateRow* const storage = table.Rows().data();
  for (int i = 1; i < StateTable::kCapacity - 1; ++i) {
    ASSERT_TRUE(table.Record(i, 1, StateWithMoles(i / 1e5))) << "row " << i + 1;
  }
  EXPECT_FALSE(table.Full());
  EXPECT_EQ(table.Size(), StateTable::kCapacity - 1);
  ASSERT_TRUE(table.Record(9999.5, 2, StateWithMoles(0.2)));
  EXPECT_TRUE(table.Full());
  EXPECT_EQ(table.Size(), StateTable::kCapacity);
  EXPECT_EQ(table.Rows().data(), storage);

  EXPECT_FALSE(table.Record(10000, 3, StateWithMoles(0.15)));
  EXPECT_TRUE(table.Full());
  ASSERT_EQ(table.Size(), StateTable::kCapacity);
  EXPECT_EQ(table.Rows().data(), storage);
  // Nothing dropped at either end, and the last row is still the last accepted.
  EXPECT_EQ(table.Rows().front().number, 1);
  const StateRow& last = table.Rows().back();
  EXPECT_EQ(last.number, StateTable::kCapacity);
  EXPECT_EQ(last.seconds, 9999.5);
  EXPECT_EQ(last.step, 2);
  EXPECT_EQ(last.gas, StateWithMoles(0.2));
}

TEST(StateTable, ClearEmptiesTheTableAndNumbersFromOneAgain) {
  StateTable table;
  for (int i = 0; i < StateTable::kCapacity; ++i) table.Record(i, 0, StateWithMoles(0.1));
  ASSERT_TRUE(table.Full());
  const StateRow* const storage = table.Rows().data();

  table.Clear();
  EXPECT_EQ(table.Size(), 0);
  EXPECT_FALSE(table.Full());
  ASSERT_TRUE(table.Record(7, 5, StateWithMoles(0.02)));
  ASSERT_TRUE(table.Record(8, 5, StateWithMoles(0.04)));
  ASSERT_EQ(table.Size(), 2);
  EXPECT_EQ(table.Rows()[0].number, 1);
  EXPECT_EQ(table.Rows()[0].gas, StateWithMoles(0.02));
  EXPECT_EQ(table.Rows()[1].number, 2);
  EXPECT_EQ(table.Rows()[1].seconds, 8);
  // The memory taken for the first recording serves the next one too.
  EXPECT_EQ(table.Rows().data(), storage);
}

}  // namespace
