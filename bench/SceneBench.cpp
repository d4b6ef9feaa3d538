// The cost of drawing the scene: one whole paint of the window at two screen sizes, and one
// animation frame with all fifty molecules shown (each erased, moved, redrawn, and the
// vessel outline repaired after every step).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "bench/BenchFolder.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Random.h"
#include "settings/SettingsFileStore.h"
#include "shell/LabWindow.h"

namespace {

// A real window in a working folder of its own, with a settings file, silent message boxes
// and a fixed seed.
class SceneBenchWindow {
 public:
  SceneBenchWindow() : folder_("scene", 50) {
    platform::SetClock(&clock_);
    window_ = std::make_unique<LabWindow>(running_, settings_);
    window_->Create();
    window_->lab.MoleculeCount = 50;
  }
  ~SceneBenchWindow() {
    window_.reset();
    platform::SetClock(nullptr);
  }
  LabWindow& window() { return *window_; }

 private:
  BenchFolder folder_;
  SettingsFileStore settings_;
  platform::FakeClock clock_{42};
  bool running_ = false;
  std::unique_ptr<LabWindow> window_;
};

// One paint as the handlers cause it: invalidated without erasing, then painted.
void PaintAt(benchmark::State& state, int width, int height) {
  SceneBenchWindow bench;
  LabWindow& window = bench.window();
  if (width != 0) {
    window.MoveWindow(0, 0, width, height, true);
    const platform::Rect client = window.GetClientRect();
    if (client.right < width * 9 / 10 || client.bottom < height * 8 / 10) {
      state.SkipWithError("the window could not take the requested size");
      return;
    }
  }
  window.UpdateWindow();
  for (auto _ : state) {
    window.InvalidateRect(false);
    window.UpdateWindow();
  }
  const platform::Rect client = window.GetClientRect();
  state.counters["client_w"] = client.right;
  state.counters["client_h"] = client.bottom;
}

void BM_PaintScreen1024x768(benchmark::State& state) {
  PaintAt(state, 0, 0);
}
BENCHMARK(BM_PaintScreen1024x768)->Unit(benchmark::kMicrosecond);

void BM_Paint1920x1080(benchmark::State& state) {
  PaintAt(state, 1920, 1080);
}
BENCHMARK(BM_Paint1920x1080)->Unit(benchmark::kMicrosecond);

// One frame: a rate of 0 makes every animation message draw one.
void BM_AnimationFrameFiftyMolecules(benchmark::State& state) {
  SceneBenchWindow bench;
  LabWindow& window = bench.window();
  window.UpdateWindow();
  window.RateWin->Rate = 0;
  platform::SeedRandom(7);
  for (auto _ : state) window.AnimateFrame();
  state.counters["frames_per_s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_AnimationFrameFiftyMolecules)->Unit(benchmark::kMicrosecond);

}  // namespace
