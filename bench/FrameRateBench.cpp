// Animation frames per second in wall time: the real application, its idle hook and its
// paced pump on the real clock, with all fifty molecules moving. Each rate runs for three
// seconds after a short settling time; frames are counted where the pacing draws them.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QTimer>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "bench/BenchFolder.h"
#include "bench/ProcessorTime.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "resources/CommandIds.h"
#include "settings/SettingsFileStore.h"
#include "shell/LabApplication.h"
#include "shell/LabWindow.h"

namespace {

constexpr int kSettleMilliseconds = 300;
constexpr int kMeasureMilliseconds = 3000;

using Clock = std::chrono::steady_clock;

// The program's window, counting the animation messages that drew a frame: after the
// pacing has counted a message, a frame was drawn exactly when the count has reached the
// threshold, and the first frame of a cycle is the one where it equals the threshold.
// Frames come in pairs, so a count over a fixed time is off by up to two frames; the rate
// is taken from the cycles' starts instead.
class CountingLabWindow final : public LabWindow {
 public:
  using LabWindow::LabWindow;
  void OnMessage(unsigned message) override {
    LabWindow::OnMessage(message);
    if (message != WM_ANIMATE || !Running) return;
    ++messages;
    if (lab.IdleCount < 100 * lab.Rate) return;
    ++frames;
    if (lab.IdleCount == 100 * lab.Rate) {
      const Clock::time_point now = Clock::now();
      if (cycles == 0) firstCycle = now;
      lastCycle = now;
      ++cycles;
    }
  }
  // Frames per second of wall time over the whole cycles seen.
  double FramesPerSecond() const {
    if (cycles < 2) return 0;
    return 2.0 * static_cast<double>(cycles - 1) /
           std::chrono::duration<double>(lastCycle - firstCycle).count();
  }
  long messages = 0;
  long frames = 0;
  long cycles = 0;
  Clock::time_point firstCycle;
  Clock::time_point lastCycle;
};

// molvap.dat in the working folder each measurement makes.
SettingsFileStore settingsFile;

class FrameRateApplication final : public LabApplication {
 public:
  FrameRateApplication() : LabApplication(argc_, argv_, settingsFile) {}
  void InitMainWindow() override {
    auto window = std::make_unique<CountingLabWindow>(Running, Settings());
    window_ = window.get();
    SetMainWindow(std::move(window));
  }
  CountingLabWindow& Main() { return *window_; }

 private:
  inline static int argc_ = 1;
  inline static char name_[] = "molvap";
  inline static char* argv_[] = {name_, nullptr};
  CountingLabWindow* window_ = nullptr;
};

void BM_FramesPerSecond(benchmark::State& state) {
  const int rate = static_cast<int>(state.range(0));
  for (auto _ : state) {
    BenchFolder folder("rate", rate);
    platform::SetClock(nullptr);
    FrameRateApplication app;
    Clock::time_point start;
    double cpuBefore = 0;
    QTimer::singleShot(kSettleMilliseconds, [&] {
      CountingLabWindow& window = app.Main();
      if (!window.RateWin || window.RateWin->Rate != rate) {
        state.SkipWithError("the window did not take the rate from the settings file");
        app.PostQuitMessage(1);
        return;
      }
      window.lab.MoleculeCount = 50;
      Running = true;
      start = Clock::now();
      cpuBefore = ProcessorSeconds();
    });
    QTimer::singleShot(kSettleMilliseconds + kMeasureMilliseconds,
                       [&app] { app.PostQuitMessage(0); });
    app.Run();
    Running = false;
    if (app.ExitCode() != 0) return;

    const double wall = std::chrono::duration<double>(Clock::now() - start).count();
    const double cpu = ProcessorSeconds() - cpuBefore;
    const CountingLabWindow& window = app.Main();
    const double fps = window.FramesPerSecond();
    if (fps == 0) {
      state.SkipWithError("fewer than two cycles of frames");
      return;
    }
    // What the pacing promises: two frames per cycle of 100 x Rate + 2 idle passes.
    const double paced = 2.0 / ((100.0 * rate + 2.0) * platform::kIdlePassSeconds);
    state.SetIterationTime(wall);
    state.counters["fps"] = fps;
    state.counters["paced_fps"] = paced;
    state.counters["frames"] = static_cast<double>(window.frames);
    state.counters["messages_per_second"] = static_cast<double>(window.messages) / wall;
    state.counters["cpu_percent"] = 100.0 * cpu / wall;
    std::printf("rate %d: %ld frames in %.2f s, %.2f fps (paced %.2f), processor %.1f%%\n", rate,
                window.frames, wall, fps, paced, 100.0 * cpu / wall);
  }
}
BENCHMARK(BM_FramesPerSecond)
    ->Arg(1)
    ->Arg(50)
    ->Arg(100)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);

}  // namespace
