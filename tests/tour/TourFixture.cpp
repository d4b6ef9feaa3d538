#include "tests/tour/TourFixture.h"

#include <algorithm>
#include <ostream>

#include "resources/CommandIds.h"

FrameSnapshot Snapshot(const LabWindow& w) {
  FrameSnapshot s;
  s.volume = w.lab.gas.volume;
  s.moles = w.lab.gas.moles;
  s.pressure = w.lab.gas.pressure;
  s.temperature = w.lab.gas.temperature;
  s.volumeBar = w.VolumeBar->GetPosition();
  s.molesBar = w.MolesBar->GetPosition();
  s.temperatureBar = w.TemperatureBar->GetPosition();
  s.pressureBar = w.PressureBar->GetPosition();
  s.volumeText = w.VolumeText->GetText();
  s.molesText = w.MolesText->GetText();
  s.temperatureText = w.TemperatureText->GetText();
  s.pressureText = w.PressureText->GetText();
  s.moleculeCount = w.lab.MoleculeCount;
  s.pistonHeight = w.lab.PistonHeight;
  s.vesselTop = w.lab.VesselTop;
  s.molecules = w.lab.Molecules;
  return s;
}

void FrameRecordingClock::WaitUntil(double deadline) {
  waits.push_back({now_, deadline});
  if (deadline > now_) now_ = deadline;
  if (window) frames.push_back(Snapshot(*window));
  if (onWait) onWait();
}

std::ostream& operator<<(std::ostream& out, const PixelBox& box) {
  return out << "(" << box.left << ", " << box.top << ", " << box.right << ", " << box.bottom
             << ")";
}

void TourFixture::SetUp() {
  LabFixture::SetUp();
  recorder.window = window.get();
  platform::SetClock(&recorder);
}

void TourFixture::TearDown() {
  platform::SetClock(&clock);
  LabFixture::TearDown();
}

std::vector<FrameSnapshot> TourFixture::FramesOf(int command) {
  const std::size_t before = recorder.frames.size();
  window->OnCommand(command);
  return {recorder.frames.begin() + static_cast<std::ptrdiff_t>(before), recorder.frames.end()};
}

void TourFixture::RunTourTo(int step) {
  window->OnCommand(CM_AUTOMATIC);
  for (int k = 2; k <= step; ++k) window->OnCommand(CM_NEXT);
}

PixelBox TourFixture::ColorBox(const PixelBox& area, platform::ColorRef color) const {
  PixelBox found{area.right, area.bottom, area.left, area.top};
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) {
      if (Pixel(x, y) != color) continue;
      found.left = std::min(found.left, x);
      found.top = std::min(found.top, y);
      found.right = std::max(found.right, x + 1);
      found.bottom = std::max(found.bottom, y + 1);
    }
  }
  if (found.empty()) return {};
  return found;
}

int TourFixture::CountColor(const PixelBox& area, platform::ColorRef color) const {
  int count = 0;
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) count += Pixel(x, y) == color;
  }
  return count;
}
