// The message pump: how many idle passes a second it can make when nothing holds it back
// (RunPasses), and what the paced pump costs in processor time over two seconds of real
// time, with the animation stopped (the idle hook posts nothing) and running (it posts a
// message on every pass, as the program's does).
#include <benchmark/benchmark.h>

#include <QTimer>
#include <chrono>
#include <memory>

#include "bench/ProcessorTime.h"
#include "platform/Application.h"
#include "platform/Window.h"

namespace {

class QuietWindow : public platform::Window {
 public:
  QuietWindow() : Window(nullptr, "bench") {}
  void OnMessage(unsigned) override { ++messages; }
  long messages = 0;
};

class BenchApplication : public platform::Application {
 public:
  explicit BenchApplication(bool posting) : Application("bench", argc_, argv_), posting_(posting) {}
  void InitMainWindow() override {
    auto window = std::make_unique<QuietWindow>();
    window_ = window.get();
    SetMainWindow(std::move(window));
  }
  bool IdleAction() override {
    if (posting_) PostMessage(*window_, platform::WM_USER + 1);
    return true;
  }
  QuietWindow& Main() { return *window_; }

 private:
  inline static int argc_ = 1;
  inline static char name_[] = "bench";
  inline static char* argv_[] = {name_, nullptr};
  bool posting_;
  QuietWindow* window_ = nullptr;
};

// Idle passes without pacing; range(0) = 1 posts a message on every pass.
void BM_RunPasses(benchmark::State& state) {
  BenchApplication app(state.range(0) != 0);
  app.InitMainWindow();
  constexpr long kPasses = 10000;
  for (auto _ : state) benchmark::DoNotOptimize(app.RunPasses(kPasses));
  state.SetItemsProcessed(state.iterations() * kPasses);
  state.counters["passes_per_second"] = benchmark::Counter(
      static_cast<double>(state.iterations() * kPasses), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RunPasses)->Arg(0)->Arg(1);

// The real pump over two seconds, from 0.1 s after it started (the window is made and
// painted by then); range(0) = 1 posts a message on every pass.
void BM_RunProcessorUse(benchmark::State& state) {
  for (auto _ : state) {
    BenchApplication app(state.range(0) != 0);
    std::chrono::steady_clock::time_point start;
    double cpuBefore = 0;
    long passesBefore = 0;
    long messagesBefore = 0;
    QTimer::singleShot(100, [&] {
      start = std::chrono::steady_clock::now();
      cpuBefore = ProcessorSeconds();
      passesBefore = app.IdlePassesRun();
      messagesBefore = app.Main().messages;
    });
    QTimer::singleShot(2100, [&app] { app.PostQuitMessage(0); });
    app.Run();
    const double cpu = ProcessorSeconds() - cpuBefore;
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.SetIterationTime(wall);
    state.counters["cpu_percent"] = 100.0 * cpu / wall;
    state.counters["idle_passes_per_second"] = (app.IdlePassesRun() - passesBefore) / wall;
    state.counters["messages_per_second"] = (app.Main().messages - messagesBefore) / wall;
  }
}
BENCHMARK(BM_RunProcessorUse)
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);

}  // namespace
