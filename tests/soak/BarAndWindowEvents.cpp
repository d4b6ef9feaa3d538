// The random-input test's events on the scroll bars, the animation and the window itself.
#include <QCoreApplication>
#include <algorithm>
#include <array>
#include <memory>
#include <string>

#include "resources/CommandIds.h"
#include "tests/soak/RandomInputFixture.h"
#include "tests/soak/SoakNames.h"

using Action = platform::ScrollBar::Action;
using soak::kActionNames;
using soak::kBarNames;

bool RandomInputFixture::RefusedAtEntry(int barIndex) const {
  const LabWindow& w = *window;
  if (!w.lab.ManualMode) return true;
  switch (barIndex) {
    case 0:
      return !w.lab.gas.volumeVariable || w.lab.gas.moles == 0;
    case 1:
      // With temperature or volume as the partner, the amount may neither leave nor
      // return to nothing: from an empty vessel every move is refused.
      return !w.lab.gas.molesVariable || (w.lab.gas.moles == 0 && !w.lab.gas.pressureVariable);
    case 2:
      return !w.lab.gas.temperatureVariable || w.lab.gas.moles == 0;
    default:
      return !w.lab.gas.pressureVariable || (w.lab.gas.moles == 0 && !w.lab.gas.molesVariable);
  }
}

void RandomInputFixture::OneBarAction(platform::ScrollBar& bar, bool allowEnd) {
  const int action = Uniform(0, allowEnd ? 7 : 6);
  // Now and then past the ends, as a drag that leaves the bar would ask for.
  const int position = Chance(0.9) ? Uniform(bar.GetMin(), bar.GetMax())
                                   : Uniform(bar.GetMin() - 20, bar.GetMax() + 20);
  what_ += std::string(" ") + kActionNames[static_cast<std::size_t>(action)];
  if (action == static_cast<int>(Action::Thumb)) what_ += "(" + std::to_string(position) + ")";
  bar.UserAction(static_cast<Action>(action), position);
}

int RandomInputFixture::BarEvent(bool drag) {
  static constexpr std::array<std::unique_ptr<platform::ScrollBar> LabWindow::*, 4> kBars{
      &LabWindow::VolumeBar, &LabWindow::MolesBar, &LabWindow::TemperatureBar,
      &LabWindow::PressureBar};
  const int index = Uniform(0, 3);
  platform::ScrollBar& bar = *((*window).*kBars[static_cast<std::size_t>(index)]);
  const bool refused = RefusedAtEntry(index);
  const Quantities before = Read();
  what_ = std::string(kBarNames[static_cast<std::size_t>(index)]) + " bar" +
          (window->lab.ManualMode ? "" : " (tour)");

  if (drag) {
    // The thumb dragged through a run of positions, mostly small steps, then released.
    what_ += " drag";
    const int steps = Uniform(1, 25);
    int position = bar.GetPosition();
    for (int s = 0; s < steps; ++s) {
      position = Chance(0.7) ? position + Uniform(-5, 5) : Uniform(bar.GetMin(), bar.GetMax());
      position = std::clamp(position, bar.GetMin(), bar.GetMax());
      bar.UserAction(Action::Thumb, position);
      what_ += " " + std::to_string(position);
    }
    if (Chance(0.9)) {
      bar.UserAction(Action::EndScroll);
      what_ += " release";
    }
  } else {
    OneBarAction(bar, true);
    if (Chance(0.5)) {
      bar.UserAction(Action::EndScroll);
      what_ += " EndScroll";
    }
  }
  if (refused) Expect(Read() == before, "a refused move changed the state");
  return index;
}

// --- animation and the window ----------------------------------------------------------------

void RandomInputFixture::AnimateEvent() {
  // The idle hook posts a message on every idle pass while the animation runs; once it
  // stops, at most one posted message may still be on its way.
  int count = 0;
  if (window->Running) {
    count = Uniform(1, 300);
  } else if (Chance(0.3)) {
    count = 1;
  }
  what_ = "animation messages x" + std::to_string(count);
  for (int k = 0; k < count; ++k) window->OnMessage(WM_ANIMATE);
  figures_.frames += count;
}

void RandomInputFixture::ResizeEvent() {
  int width = 0;
  int height = 0;
  if (Chance(0.5)) {
    width = Uniform(200, 3840);
    height = Uniform(100, 2160);
  } else {
    width = Uniform(200, 1400);
    height = Uniform(100, 900);
  }
  what_ = "resize to " + std::to_string(width) + "x" + std::to_string(height);
  window->MoveWindow(0, 0, width, height, true);
  QCoreApplication::processEvents();
  window->UpdateWindow();
  const platform::Rect client = window->GetClientRect();
  Expect(client.right > 0 && client.bottom > 0 && client.right <= width && client.bottom <= height,
         "client area " + std::to_string(client.right) + "x" + std::to_string(client.bottom) +
             " for a window of " + std::to_string(width) + "x" + std::to_string(height));
  // The backing store has followed the client area to its last pixel.
  Expect(Pixel(client.right - 1, client.bottom - 1) != 0xFFFFFFFF,
         "the backing store does not cover the client area");
}

void RandomInputFixture::MaximizeEvent() {
  what_ = "maximise";
  window->ShowWindow(platform::SW_SHOWMAXIMIZED);
  QCoreApplication::processEvents();
}
