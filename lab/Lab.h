#pragma once
// The lab as one value: the gas, where its space stands on the screen, the molecules in
// it, the mode and the tour's step, the pacing of the animation and the recorded states.
// The rules that change it (lab/LabRules.h, the tour, the Data commands) take it by
// reference; the window shows it and passes the user's acts in. The fields keep the names
// and the order the program has always given them.
#include <cstdint>
#include <optional>

#include "gas/GasState.h"
#include "gas/Molecule.h"
#include "gas/Units.h"
#include "lab/StateTable.h"

struct Lab {
  GasState gas;
  std::int16_t PistonHeight = 50;
  // The molecule glyph's size in the lab's font, measured by each paint.
  std::int16_t GlyphWidth = 0;
  std::int16_t GlyphHeight = 0;
  std::int16_t IdleCount = 0;
  std::int16_t Rate = 0;
  // The gas space, in client pixels.
  std::int16_t VesselRight = 0;
  std::int16_t VesselLeft = 0;
  std::int16_t VesselBottom = 0;
  std::int16_t VesselTop = 0;
  bool ManualMode = true;
  std::uint8_t TourStep = 0;
  std::int16_t MoleculeCount = 0;
  MoleculeArray Molecules{};
  // False until the gas space has first been laid out: a window takes its size while it is
  // being shown, before there is a gas space to move.
  bool GasSpaceLaidOut = false;

  // The recorded states, and the clock's reading when the lab started, which their times
  // count from.
  StateTable Table;
  double StartSeconds = 0;

  // The units the lab writes its numbers in for people; the model keeps atm and K.
  Units units;

  // The quantity whose bar the user moved last, as the manual mode handled it; none before
  // the first move since the lab was last set to its start. The graph puts it across.
  std::optional<Quantity> LastMoved;

  // The tour's step as a row records it: 0 in manual mode.
  int RecordedStep() const { return ManualMode ? 0 : TourStep; }
};
