#pragma once
// What must hold of the main window's state whatever the user has done: the quantities in
// their ranges and tied by PV = nRT, the bars, the scene values and the texts following the
// quantities, and the menu following the mode.
#include <string>
#include <vector>

class LabWindow;

struct InvariantScope {
  // Between two user events. In the middle of a tour step (at a frame's pacing wait) a
  // tick may have written its driver's text after the frame, and the menu is not settled
  // while step one runs, so those are left out there.
  bool betweenEvents = true;
  // The pressure handler writes its text with one decimal; this allows that form, for a
  // text that the pressure handler wrote last.
  bool pressureShortFormAllowed = false;
  // When a bound cuts back a move of the moles bar (a volume or temperature partner held
  // at its bound), the handler recomputes the amount as P V / (R T) with the stored
  // temperature. That temperature is a rounded one, off the equation by up to half a
  // kelvin, so the recomputed amount can land past 0.2 - and again on the next such
  // move, creeping to 0.2025 and 51 molecules - while the bar stays at its end. The
  // volume handler's recomputed volume can pass 0.5 or 2.0 the same way. These allow
  // that, for an amount (a volume) that was last written by such a recomputation.
  bool amountRecomputedAtABound = false;
  bool volumeRecomputedAtABound = false;
};

// Every broken rule, in words; empty when the state is sound.
std::vector<std::string> FindViolations(const LabWindow& window, const InvariantScope& scope);

// Whether `text` shows `value` in fixed point with `decimals` decimals, right-aligned to at
// least `width` characters, followed by `unit` (which may be empty). Checked by reading the
// text back, not by formatting again.
bool ShowsFixed(const std::string& text, double value, int width, int decimals,
                const std::string& unit);

// Round as the program rounds: halves away from zero.
long RoundHalfAway(double x);
