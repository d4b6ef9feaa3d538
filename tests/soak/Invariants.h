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
  // When a bound holds the partner of a moved quantity, the handler recomputes the moved
  // quantity from the equation with the stored values - among them a temperature that was
  // rounded, so off the equation by up to half a kelvin. The moved quantity can then land
  // past its own range, with its bar at the end of the bar's range: the amount above 0.2
  // (and higher still on each repetition, up to 0.2025 and 51 molecules), the volume below
  // 0.5, and from such a volume the temperature at 401. These allow that, for a quantity
  // that its own handler last wrote that way.
  bool amountRecomputedAtABound = false;
  bool volumeRecomputedAtABound = false;
  bool temperatureRecomputedAtABound = false;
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
