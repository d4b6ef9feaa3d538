// How well the tour keeps its pace on the real clock: the length of every tick of a whole
// step (goal 100.0 to 101.0 ms) and the processor time the step costs. Message boxes
// return at once; everything else is the real window on the offscreen platform.
#include <benchmark/benchmark.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QEvent>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "bench/BenchFolder.h"
#include "bench/ProcessorTime.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "settings/SettingsFileStore.h"
#include "resources/CommandIds.h"
#include "shell/LabWindow.h"

namespace {

// Passes everything to the real clock and notes when each frame began: a frame waits for
// its start plus 0.10 s, so each new deadline marks a new tick.
class PacingProbe final : public platform::Clock {
 public:
  explicit PacingProbe(platform::Clock& real) : real_(real) {}
  double Now() override { return real_.Now(); }
  std::uint64_t SeedValue() override { return real_.SeedValue(); }
  void WaitUntil(double deadline) override {
    if (deadlines_.empty() || deadlines_.back() != deadline) deadlines_.push_back(deadline);
    real_.WaitUntil(deadline);
    lastReturn_ = real_.Now();
  }

  // Tick lengths in milliseconds: start to next start, and the last one to its end.
  std::vector<double> TickLengths() const {
    std::vector<double> lengths;
    for (std::size_t i = 0; i + 1 < deadlines_.size(); ++i) {
      lengths.push_back((deadlines_[i + 1] - deadlines_[i]) * 1000.0);
    }
    if (!deadlines_.empty()) lengths.push_back((lastReturn_ - (deadlines_.back() - 0.1)) * 1000);
    return lengths;
  }

 private:
  platform::Clock& real_;
  std::vector<double> deadlines_;
  double lastReturn_ = 0;
};

// A window in a working folder of its own, with a settings file and silent message boxes.
class TourBench {
 public:
  TourBench() : folder_("tour", 50) {
    platform::SetClock(&fake_);
    window_ = std::make_unique<LabWindow>(running_, settings_);
    window_->Create();
  }
  ~TourBench() {
    window_.reset();
    platform::SetClock(nullptr);
  }

  // Runs the steps before `step` at once, then `step` itself on the real clock.
  void Measure(benchmark::State& state, int step) {
    window_->OnCommand(CM_AUTOMATIC);
    for (int k = 2; k < step; ++k) window_->OnCommand(CM_NEXT);

    platform::SetClock(nullptr);
    // The steps before ran on the fake clock, whose waits run no events, so the window has
    // not been painted yet. In the program the pump shows it long before a step is chosen:
    // a short wait on the real clock does that here, outside the figures.
    platform::CurrentClock().WaitUntil(platform::CurrentClock().Now() + 0.3);
    PacingProbe probe(platform::CurrentClock());
    platform::SetClock(&probe);
    const double cpuBefore = ProcessorSeconds();
    const double wallBefore = probe.Now();
    window_->OnCommand(step == 1 ? CM_AUTOMATIC : CM_NEXT);
    const double wall = probe.Now() - wallBefore;
    const double cpu = ProcessorSeconds() - cpuBefore;
    platform::SetClock(&fake_);

    std::vector<double> ticks = probe.TickLengths();
    if (ticks.empty()) {
      state.SkipWithError("the step drew no frame");
      return;
    }
    std::sort(ticks.begin(), ticks.end());
    const double median = ticks[ticks.size() / 2];
    const double worst = ticks.back();
    state.counters["ticks"] = static_cast<double>(ticks.size());
    state.counters["median_tick_ms"] = median;
    state.counters["worst_tick_ms"] = worst;
    state.counters["shortest_tick_ms"] = ticks.front();
    state.counters["step_s"] = wall;
    state.counters["cpu_ms"] = cpu * 1000.0;
    state.counters["cpu_percent"] = 100.0 * cpu / wall;
    std::printf(
        "tour step %d: %zu ticks, median %.2f ms, shortest %.2f ms, worst %.2f ms (goal "
        "100.0-101.0), %.2f s, processor %.1f ms (%.2f%%)\n",
        step, ticks.size(), median, ticks.front(), worst, wall, cpu * 1000.0, 100.0 * cpu / wall);
  }

 private:
  BenchFolder folder_;
  SettingsFileStore settings_;
  platform::FakeClock fake_{99};
  bool running_ = false;
  std::unique_ptr<LabWindow> window_;
};

// Step one: 100 filling frames, about 10 s.
void BM_TourStepOnePacing(benchmark::State& state) {
  for (auto _ : state) {
    TourBench bench;
    bench.Measure(state, 1);
  }
}
BENCHMARK(BM_TourStepOnePacing)->Iterations(1)->Unit(benchmark::kMillisecond);

// Step four: 40 full frames with the energy panel redrawn for each temperature, about 4 s.
void BM_TourStepFourPacing(benchmark::State& state) {
  for (auto _ : state) {
    TourBench bench;
    bench.Measure(state, 4);
  }
}
BENCHMARK(BM_TourStepFourPacing)->Iterations(1)->Unit(benchmark::kMillisecond);

// A clock whose waits take no time but, as the real clock's do, let the window system
// handle what the frame gave it.
class EventsOnlyClock final : public platform::Clock {
 public:
  double Now() override { return now_; }
  std::uint64_t SeedValue() override { return 99; }
  void WaitUntil(double deadline) override {
    now_ = std::max(now_, deadline);
    QCoreApplication::processEvents();
  }

 private:
  double now_ = 1000.0;
};

// The work of step four's 40 ticks without their waits, so that what a tick adds to its
// drawing shows.
void BM_TourStepFourWork(benchmark::State& state) {
  BenchFolder folder("tour-work", 50);
  SettingsFileStore settings;
  EventsOnlyClock clock;
  platform::SetClock(&clock);
  bool running = false;
  for (auto _ : state) {
    state.PauseTiming();
    auto window = std::make_unique<LabWindow>(running, settings);
    window->Create();
    window->OnCommand(CM_AUTOMATIC);
    window->OnCommand(CM_NEXT);
    window->OnCommand(CM_NEXT);
    // What the program's pump would have handled by now, so that one iteration's leftover
    // events do not slow the next one down.
    QCoreApplication::sendPostedEvents();
    state.ResumeTiming();
    window->OnCommand(CM_NEXT);
    state.PauseTiming();
    window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::sendPostedEvents();
    state.ResumeTiming();
  }
  platform::SetClock(nullptr);
}
BENCHMARK(BM_TourStepFourWork)->Unit(benchmark::kMillisecond);

}  // namespace
