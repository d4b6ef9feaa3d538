// What recording costs a tour tick: one row into the table, as a tick adds it.
#include <benchmark/benchmark.h>

#include "lab/StateTable.h"

namespace {

void BM_StateTableRecord(benchmark::State& state) {
  StateTable table;
  GasState gas;
  gas.moles = 0.1;
  gas.pressure = 4.89316;
  double seconds = 0;
  for (auto _ : state) {
    if (!table.Record(seconds, 1, gas)) {
      state.PauseTiming();
      table.Clear();
      state.ResumeTiming();
    }
    seconds += 0.1;
    benchmark::DoNotOptimize(table.Size());
  }
}
BENCHMARK(BM_StateTableRecord);

}  // namespace
