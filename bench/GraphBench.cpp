// What the graph window costs: drawing ten thousand points (the table's whole capacity) into
// its store, at ratio 1 and 2; the whole refresh that a new row brings (the points gathered,
// both lines fitted, the prediction, the sentences and the picture), in the real window; and
// what a tour step's ticks, an animation frame and Record State cost with the graph shown
// (Arg 1) against without it (Arg 0), the same run side by side.
#include <benchmark/benchmark.h>
#include <QCoreApplication>
#include <QEvent>

#include <memory>
#include <vector>

#include "bench/BenchFolder.h"
#include "data/GraphFit.h"
#include "data/GraphPicture.h"
#include "data/GraphText.h"
#include "data/GraphWindow.h"
#include "platform/Application.h"
#include "platform/BackingStore.h"
#include "platform/Clock.h"
#include "platform/DeviceContext.h"
#include "platform/Random.h"
#include "resources/CommandIds.h"
#include "settings/SettingsFileStore.h"
#include "shell/LabWindow.h"
#include "tests/common/QueueOnly.h"

namespace {

// Ten thousand rows of every kind, spread over the lab's ranges so that few markers fall on
// one another: the most the table holds and the most the graph draws.
std::vector<StateRow> ManyRows() {
  std::vector<StateRow> rows;
  std::uint32_t seed = 12345;
  const auto next = [&seed] {
    seed = seed * 1664525u + 1013904223u;
    return static_cast<double>(seed >> 8) / 16777216.0;
  };
  for (int i = 0; i < StateTable::kCapacity; ++i) {
    StateRow row;
    row.number = i + 1;
    row.step = i % 7;
    row.gas.volume = 0.5 + 1.5 * next();
    row.gas.moles = 0.2 * next();
    row.gas.temperature = static_cast<std::int16_t>(200 + 200 * next());
    row.gas.pressure = 15 * next();
    rows.push_back(row);
  }
  return rows;
}

const GraphView kAllPressureAgainstMoles{
    {Quantity::Moles, false}, {Quantity::Pressure, false}, kAllRows};

void BM_GraphDrawTenThousandPoints(benchmark::State& state) {
  const std::vector<StateRow> rows = ManyRows();
  GraphPoints points;
  CollectPoints(rows, kAllPressureAgainstMoles, points);
  const GraphFit fit = FitLines(points.points);
  auto store = std::make_shared<platform::BackingStore>();
  store->Resize(GraphLayout::kWidth, GraphLayout::kHeight, static_cast<double>(state.range(0)));
  platform::DeviceContext dc(store);
  const GraphLayout layout;
  for (auto _ : state) {
    DrawGraph(dc, layout, kAllPressureAgainstMoles, points, fit);
    benchmark::DoNotOptimize(store->TakeDirty());
  }
  state.counters["points"] = static_cast<double>(points.points.size());
}
BENCHMARK(BM_GraphDrawTenThousandPoints)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// The arithmetic and the words for ten thousand rows, without the picture.
void BM_GraphFitTenThousandRows(benchmark::State& state) {
  const std::vector<StateRow> rows = ManyRows();
  GraphPoints points;
  for (auto _ : state) {
    CollectPoints(rows, kAllPressureAgainstMoles, points);
    const GraphFit fit = FitLines(points.points);
    const Prediction prediction = Predict(rows, kAllPressureAgainstMoles);
    benchmark::DoNotOptimize(GraphSentences(kAllPressureAgainstMoles, points, fit, prediction));
  }
}
BENCHMARK(BM_GraphFitTenThousandRows)->Unit(benchmark::kMicrosecond);

// A lab window in a folder of its own, on a fake clock whose waits take no time.
class GraphBenchLab {
 public:
  explicit GraphBenchLab(bool graphShown) : folder_("graph", 50) {
    platform::SetClock(&clock_);
    window_ = std::make_unique<LabWindow>(running_, settings_);
    window_->Create();
    window_->lab.MoleculeCount = 50;
    if (graphShown) window_->OnCommand(CM_DATA_GRAPH);
    queue_.ProcessPending();
  }
  ~GraphBenchLab() {
    window_.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    platform::SetClock(nullptr);
  }
  LabWindow& window() { return *window_; }
  QueueOnly& queue() { return queue_; }

 private:
  BenchFolder folder_;
  QueueOnly queue_;
  SettingsFileStore settings_;
  platform::FakeClock clock_{42};
  bool running_ = false;
  std::unique_ptr<LabWindow> window_;
};

// What a new row costs the shown graph once the program is idle, with the table full: the
// message handled, everything worked out again and the window painted.
void BM_GraphWindowRefreshTenThousandRows(benchmark::State& state) {
  GraphBenchLab lab(true);
  LabWindow& window = lab.window();
  const std::vector<StateRow> rows = ManyRows();
  window.lab.Table.Restore(rows, StateTable::kCapacity + 1, true);
  GraphWindow& graph = *window.GraphWin;
  // The view the last row calls for is taken first, so that every row stays chosen after.
  graph.Refresh();
  graph.ChooseRows(kAllRows);
  graph.UpdateWindow();
  for (auto _ : state) {
    graph.Refresh();
    graph.UpdateWindow();
  }
  state.counters["points"] = static_cast<double>(graph.Points().points.size());
}
BENCHMARK(BM_GraphWindowRefreshTenThousandRows)->Unit(benchmark::kMicrosecond);

// Step four's 40 ticks without their waits, as BM_TourStepFourWork measures them, with the
// graph shown or not; each tick records a row.
void BM_TourStepFourWorkGraph(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    {
      GraphBenchLab lab(state.range(0) != 0);
      LabWindow& window = lab.window();
      window.OnCommand(CM_AUTOMATIC);
      window.OnCommand(CM_NEXT);
      window.OnCommand(CM_NEXT);
      lab.queue().ProcessPending();
      QCoreApplication::sendPostedEvents();
      state.ResumeTiming();
      window.OnCommand(CM_NEXT);
      state.PauseTiming();
    }
    QCoreApplication::sendPostedEvents();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_TourStepFourWorkGraph)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// One animation frame of fifty molecules, the graph shown or not.
void BM_AnimationFrameGraph(benchmark::State& state) {
  GraphBenchLab lab(state.range(0) != 0);
  LabWindow& window = lab.window();
  window.UpdateWindow();
  window.RateWin->Rate = 0;
  platform::SeedRandom(7);
  for (auto _ : state) window.AnimateFrame();
}
BENCHMARK(BM_AnimationFrameGraph)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Record State itself, the graph shown or not: a row, and at most one message posted.
void BM_RecordStateGraph(benchmark::State& state) {
  GraphBenchLab lab(state.range(0) != 0);
  LabWindow& window = lab.window();
  for (auto _ : state) {
    if (window.lab.Table.Full()) {
      state.PauseTiming();
      window.lab.Table.Clear();
      state.ResumeTiming();
    }
    window.OnCommand(CM_RECORD_STATE);
  }
}
BENCHMARK(BM_RecordStateGraph)->Arg(0)->Arg(1);

}  // namespace
