// Cost of the drawing primitives on a full-screen backing store, at ratio 1 and 2, and of
// what one animation frame and one paint of the scene draw.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/BackingStore.h"
#include "platform/Bitmap.h"
#include "platform/DeviceContext.h"

namespace {

std::shared_ptr<platform::BackingStore> FullScreenStore(const benchmark::State& state) {
  auto store = std::make_shared<platform::BackingStore>();
  store->Resize(1024, 768, static_cast<double>(state.range(0)));
  return store;
}

void BM_TextOutMolecule(benchmark::State& state) {
  auto store = FullScreenStore(state);
  platform::DeviceContext dc(store);
  dc.SetBkMode(platform::TRANSPARENT);
  int i = 0;
  for (auto _ : state) {
    dc.TextOut(100 + (i & 255), 200 + ((i >> 8) & 255), "O");
    ++i;
  }
}
BENCHMARK(BM_TextOutMolecule)->Arg(1)->Arg(2);

// A caption written again where it already stands, as every tour frame does: opaque
// (the state graph's names and the markers) and see-through (the quantities' names).
void BM_TextOutCaptionAgain(benchmark::State& state) {
  auto store = FullScreenStore(state);
  platform::DeviceContext dc(store);
  dc.SetBkMode(state.range(1) ? platform::OPAQUE : platform::TRANSPARENT);
  dc.TextOut(10, 130, "Temperature:");
  for (auto _ : state) dc.TextOut(10, 130, "Temperature:");
}
BENCHMARK(BM_TextOutCaptionAgain)->ArgsProduct({{1, 2}, {0, 1}});

void BM_Ellipse4x4(benchmark::State& state) {
  auto store = FullScreenStore(state);
  platform::DeviceContext dc(store);
  int i = 0;
  for (auto _ : state) {
    const int x = 50 + (i & 511), y = 50 + ((i >> 9) & 255);
    dc.Ellipse(x, y, x + 4, y + 4);
    ++i;
  }
}
BENCHMARK(BM_Ellipse4x4)->Arg(1)->Arg(2);

void BM_BitBltBeaker(benchmark::State& state) {
  auto store = FullScreenStore(state);
  platform::DeviceContext dc(store);
  const platform::Bitmap beaker = platform::LoadBitmap("beaker");
  if (beaker.IsNull()) {
    state.SkipWithError("the beaker picture is not registered");
    return;
  }
  for (auto _ : state) dc.BitBlt(300, 200, 200, 250, beaker);
}
BENCHMARK(BM_BitBltBeaker)->Arg(1)->Arg(2);

// One animation frame: each molecule erased and drawn again (two one-letter texts), with
// the vessel's walls and floor repaired by short lines after every step.
void BM_AnimationFrame(benchmark::State& state) {
  auto store = FullScreenStore(state);
  platform::DeviceContext dc(store);
  dc.SetBkMode(platform::TRANSPARENT);
  for (auto _ : state) {
    for (int m = 0; m < 50; ++m) {
      const int x = 320 + (m * 37) % 170, y = 260 + (m * 53) % 190;
      dc.SetTextColor(platform::RGB(255, 255, 255));
      dc.TextOut(x, y, "O");
      dc.SetTextColor(platform::RGB(0, 0, 0));
      dc.TextOut(x + 3, y + 2, "O");
      for (int wall = 0; wall < 7; ++wall) {
        dc.MoveTo(300 + wall % 2 * 199, 250 + wall * 10);
        dc.LineTo(300 + wall % 2 * 199, 262 + wall * 10);
      }
    }
  }
}
BENCHMARK(BM_AnimationFrame)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// One paint of the scene: the energy curve's dots, the labels and values, the vessel and
// piston pictures, and the axes and walls.
void BM_ScenePaint(benchmark::State& state) {
  auto store = FullScreenStore(state);
  platform::DeviceContext dc(store);
  const platform::Bitmap beaker = platform::LoadBitmap("beaker");
  const platform::Bitmap piston = platform::LoadBitmap("piston");
  const std::string labels[] = {
      "Volume",      "22.41 l",     "Moles",    "1.00 mol",    "Temperature",
      "273 K",       "Pressure",    "1.00 atm", "Variable   ", "Constant   ",
      "Variable   ", "Constant   ", "Energy",   "Molecules",   "0"};
  for (auto _ : state) {
    for (int i = 0; i < 200; ++i)
      dc.Ellipse(40 + i, 200 - (i * i) % 150, 44 + i, 204 - (i * i) % 150);
    for (int i = 0; i < 15; ++i) dc.TextOut(600, 40 + 30 * i, labels[i]);
    dc.BitBlt(300, 250, 200, 250, beaker);
    dc.BitBlt(300, 300, 200, 50, piston);
    for (int i = 0; i < 6; ++i) {
      dc.MoveTo(40, 50 + i);
      dc.LineTo(260, 50 + i);
    }
  }
}
BENCHMARK(BM_ScenePaint)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace
