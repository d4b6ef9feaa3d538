#pragma once
// Shared by the gas tests: naming the bars, choosing the variable pair directly, filling
// the vessel the way a user does, and a snapshot of everything a bar move may change.
#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <string_view>

#include "platform/Controls.h"
#include "shell/LabWindow.h"
#include "tests/common/LabFixture.h"
#include "tests/gas/GasExamples.h"

inline platform::ScrollBar& BarOf(LabWindow& window, Bar bar) {
  switch (bar) {
    case Bar::Volume:
      return *window.VolumeBar;
    case Bar::Moles:
      return *window.MolesBar;
    case Bar::Temperature:
      return *window.TemperatureBar;
    case Bar::Pressure:
      return *window.PressureBar;
  }
  return *window.VolumeBar;
}

// The two quantities that may vary, as letters: V, n, T, P.
inline void SetVariables(LabWindow& window, std::string_view letters) {
  window.lab.gas.volumeVariable = letters.find('V') != std::string_view::npos;
  window.lab.gas.molesVariable = letters.find('n') != std::string_view::npos;
  window.lab.gas.temperatureVariable = letters.find('T') != std::string_view::npos;
  window.lab.gas.pressureVariable = letters.find('P') != std::string_view::npos;
}

inline void Apply(LabWindow& window, const Move& move) {
  platform::ScrollBar& bar = BarOf(window, move.bar);
  if (move.position == kRelease) {
    bar.UserAction(platform::ScrollBar::Action::EndScroll);
  } else {
    bar.UserAction(platform::ScrollBar::Action::Thumb, move.position);
  }
}

// Everything that a handler may change.
struct GasSnapshot {
  double volume, moles, pressure;
  int temperature;
  int moleculeCount, pistonHeight, vesselTop;
  std::array<int, 4> bars;
  std::array<std::string, 4> texts;
  std::array<std::array<int, 4>, kMoleculeCapacity + 1> molecules;
  bool operator==(const GasSnapshot&) const = default;
};

inline GasSnapshot Snapshot(const LabWindow& w) {
  GasSnapshot s{w.lab.gas.volume,
                w.lab.gas.moles,
                w.lab.gas.pressure,
                w.lab.gas.temperature,
                w.lab.MoleculeCount,
                w.lab.PistonHeight,
                w.lab.VesselTop,
                {w.VolumeBar->GetPosition(), w.MolesBar->GetPosition(),
                 w.TemperatureBar->GetPosition(), w.PressureBar->GetPosition()},
                {w.VolumeText->GetText(), w.MolesText->GetText(), w.TemperatureText->GetText(),
                 w.PressureText->GetText()},
                {}};
  for (int i = 1; i <= kMoleculeCapacity; ++i) {
    const Molecule& m = w.lab.Molecules[i];
    s.molecules[i] = {m.X, m.Y, m.DX, m.DY};
  }
  return s;
}

inline void PrintTo(const GasSnapshot& s, std::ostream* os) {
  *os << "V=" << s.volume << " n=" << s.moles << " T=" << s.temperature << " P=" << s.pressure
      << " count=" << s.moleculeCount << " piston=" << s.pistonHeight << " bars=" << s.bars[0]
      << "," << s.bars[1] << "," << s.bars[2] << "," << s.bars[3] << " texts='" << s.texts[0]
      << "','" << s.texts[1] << "','" << s.texts[2] << "','" << s.texts[3] << "'";
}

// A LabFixture whose vessel can be filled as a user fills it at start-up: with moles and
// pressure variable, the moles bar dragged to a position and released.
class GasFixture : public LabFixture {
 protected:
  void Fill(int molesPosition) {
    ASSERT_TRUE(window->lab.gas.molesVariable && window->lab.gas.pressureVariable);
    if (molesPosition > 0) DragTo(*window->MolesBar, molesPosition);
  }
};
