#include "tests/soak/Invariants.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "platform/Menu.h"
#include "resources/CommandIds.h"
#include "shell/LabWindow.h"

namespace {

constexpr double kR = 0.0821;

class Report {
 public:
  explicit Report(std::vector<std::string>& out) : out_(out) {}
  template <typename... Parts>
  void Unless(bool holds, const Parts&... parts) {
    if (holds) return;
    std::ostringstream text;
    text.precision(17);
    (text << ... << parts);
    out_.push_back(text.str());
  }

 private:
  std::vector<std::string>& out_;
};

bool IsHalf(double x) {
  const double fraction = x - std::floor(x);
  return std::fabs(fraction - 0.5) < 1e-9;
}

void CheckQuantities(const LabWindow& w, const InvariantScope& scope, Report& report) {
  report.Unless(std::isfinite(w.lab.gas.volume) && std::isfinite(w.lab.gas.moles) && std::isfinite(w.lab.gas.pressure),
                "a quantity is not finite: V=", w.lab.gas.volume, " n=", w.lab.gas.moles, " P=", w.lab.gas.pressure);
  const int variables =
      w.lab.gas.volumeVariable + w.lab.gas.molesVariable + w.lab.gas.temperatureVariable + w.lab.gas.pressureVariable;
  report.Unless(variables == 2, variables, " quantities vary instead of two");
  report.Unless(scope.volumeRecomputedAtABound || (w.lab.gas.volume >= 0.5 && w.lab.gas.volume <= 2.0),
                "V=", w.lab.gas.volume, " outside 0.5..2.0");
  report.Unless(w.lab.gas.moles >= 0 && (scope.amountRecomputedAtABound || w.lab.gas.moles <= 0.2), "n=", w.lab.gas.moles,
                " outside 0..0.2");
  report.Unless(
      scope.temperatureRecomputedAtABound || (w.lab.gas.temperature >= 200 && w.lab.gas.temperature <= 400),
      "T=", w.lab.gas.temperature, " outside 200..400");
  report.Unless(w.lab.gas.pressure >= 0 && w.lab.gas.pressure <= 15.0, "P=", w.lab.gas.pressure, " outside 0..15");
  report.Unless((w.lab.gas.pressure == 0) == (w.lab.gas.moles == 0), "P=", w.lab.gas.pressure, " with n=", w.lab.gas.moles);

  // Only temperature is ever rounded, so the equation holds to within half a kelvin.
  if (w.lab.gas.moles > 0 && std::isfinite(w.lab.gas.pressure)) {
    const double exact = w.lab.gas.pressure * w.lab.gas.volume / (w.lab.gas.moles * kR);
    report.Unless(std::fabs(exact - w.lab.gas.temperature) <= 0.5 + 1e-9, "PV/(nR)=", exact,
                  " but T=", w.lab.gas.temperature);
  }
}

void CheckScene(const LabWindow& w, Report& report) {
  // 250 molecules a mole. The program forms the count as n x 50 / 0.2, which for some
  // amounts on the bar's grid (n = 3/500 gives 1.4999999999999998 instead of 1.5) lands
  // just below a half and rounds down; that case alone is let through.
  const long count = RoundHalfAway(w.lab.gas.moles * 250);
  const bool halfFormedBelow =
      IsHalf(w.lab.gas.moles * 250) && w.lab.MoleculeCount == RoundHalfAway(w.lab.gas.moles * 50 / 0.2);
  report.Unless(w.lab.MoleculeCount == count || halfFormedBelow, "MoleculeCount=", w.lab.MoleculeCount,
                " for n=", w.lab.gas.moles, " (", count, " expected)");
  report.Unless(w.lab.PistonHeight == RoundHalfAway(w.lab.gas.volume * 100), "PistonHeight=", w.lab.PistonHeight,
                " for V=", w.lab.gas.volume);
}

void CheckBars(const LabWindow& w, const InvariantScope& scope, Report& report) {
  // A quantity recomputed past its range leaves its bar at the end of the bar's range.
  const auto volumeAt = RoundHalfAway((w.lab.gas.volume - 0.5) * 100);
  const auto molesAt = RoundHalfAway(w.lab.gas.moles * 500);
  report.Unless(w.VolumeBar->GetPosition() ==
                    (scope.volumeRecomputedAtABound ? std::clamp(volumeAt, 0L, 150L) : volumeAt),
                "volume bar at ", w.VolumeBar->GetPosition(), " for V=", w.lab.gas.volume);
  report.Unless(w.MolesBar->GetPosition() ==
                    (scope.amountRecomputedAtABound ? std::clamp(molesAt, 0L, 100L) : molesAt),
                "moles bar at ", w.MolesBar->GetPosition(), " for n=", w.lab.gas.moles);
  const int temperatureAt = w.lab.gas.temperature - 200;
  report.Unless(
      w.TemperatureBar->GetPosition() ==
          (scope.temperatureRecomputedAtABound ? std::clamp(temperatureAt, 0, 200) : temperatureAt),
      "temperature bar at ", w.TemperatureBar->GetPosition(), " for T=", w.lab.gas.temperature);
  report.Unless(w.PressureBar->GetPosition() == RoundHalfAway(w.lab.gas.pressure * 10), "pressure bar at ",
                w.PressureBar->GetPosition(), " for P=", w.lab.gas.pressure);
}

void CheckTexts(const LabWindow& w, const InvariantScope& scope, Report& report) {
  const std::string& volume = w.VolumeText->GetText();
  report.Unless(ShowsFixed(volume, w.lab.gas.volume, 5, 2, ""), "volume text '", volume,
                "' for V=", w.lab.gas.volume);
  const std::string& moles = w.MolesText->GetText();
  report.Unless(ShowsFixed(moles, w.lab.gas.moles, 5, 3, ""), "moles text '", moles, "' for n=", w.lab.gas.moles);
  const std::string& temperature = w.TemperatureText->GetText();
  report.Unless(temperature == std::to_string(w.lab.gas.temperature) + " K", "temperature text '",
                temperature, "' for T=", w.lab.gas.temperature);
  // The pressure handler writes one decimal (fixed(P, 5, 1)); every other writer three.
  const std::string& pressure = w.PressureText->GetText();
  const bool longForm = ShowsFixed(pressure, w.lab.gas.pressure, 6, 3, " atm");
  const bool shortForm =
      scope.pressureShortFormAllowed && ShowsFixed(pressure, w.lab.gas.pressure, 5, 1, " atm");
  report.Unless(longForm || shortForm, "pressure text '", pressure, "' for P=", w.lab.gas.pressure);
}

void CheckMenu(LabWindow& w, Report& report) {
  platform::Menu* menu = w.GetMenu();
  report.Unless(menu != nullptr, "no menu");
  if (menu == nullptr) return;
  using platform::MF_DISABLED;
  using platform::MF_ENABLED;
  using platform::MF_GRAYED;
  const int start = menu->EnableState(CM_START);
  const int pause = menu->EnableState(CM_PAUSE);
  if (w.lab.ManualMode) {
    report.Unless(menu->IsChecked(CM_MANUAL) && !menu->IsChecked(CM_AUTOMATIC),
                  "manual mode without its check mark");
    report.Unless(menu->EnableState(CM_MANUAL) == static_cast<int>(MF_DISABLED) &&
                      menu->EnableState(CM_AUTOMATIC) == static_cast<int>(MF_ENABLED) &&
                      menu->EnableState(CM_NEXT) == static_cast<int>(MF_GRAYED),
                  "manual mode with the tour's menu states");
    // Exactly one of Start and Pause can be chosen, the one that changes something.
    if (w.Running) {
      report.Unless(start == static_cast<int>(MF_GRAYED) && pause == static_cast<int>(MF_ENABLED),
                    "running with Start ", start, " and Pause ", pause);
    } else {
      report.Unless(start == static_cast<int>(MF_ENABLED) && pause == static_cast<int>(MF_GRAYED),
                    "stopped with Start ", start, " and Pause ", pause);
    }
  } else {
    report.Unless(menu->IsChecked(CM_AUTOMATIC) && !menu->IsChecked(CM_MANUAL),
                  "tour without its check mark");
    report.Unless(menu->EnableState(CM_MANUAL) == static_cast<int>(MF_ENABLED) &&
                      menu->EnableState(CM_AUTOMATIC) == static_cast<int>(MF_DISABLED) &&
                      menu->EnableState(CM_NEXT) == static_cast<int>(MF_ENABLED),
                  "tour with the manual mode's menu states");
    // Between steps the molecules move and nothing may stop them.
    report.Unless(w.Running, "tour between steps without the animation");
    report.Unless(start == static_cast<int>(MF_GRAYED) && pause == static_cast<int>(MF_GRAYED),
                  "tour with Start ", start, " and Pause ", pause);
  }
}

}  // namespace

long RoundHalfAway(double x) {
  return std::lround(x);
}

bool ShowsFixed(const std::string& text, double value, int width, int decimals,
                const std::string& unit) {
  if (text.size() < unit.size() || text.compare(text.size() - unit.size(), unit.size(), unit)) {
    return false;
  }
  const std::string number = text.substr(0, text.size() - unit.size());
  std::size_t i = number.find_first_not_of(' ');
  if (i == std::string::npos) return false;
  // Blanks only pad up to the width; a longer number is never cut nor padded.
  if (i > 0 && number.size() != static_cast<std::size_t>(width)) return false;
  if (number.size() < static_cast<std::size_t>(width)) return false;
  if (number[i] == '-') ++i;
  const std::size_t point = number.find('.', i);
  if (point == std::string::npos || point == i) return false;
  for (std::size_t k = i; k < number.size(); ++k) {
    if (k != point && (number[k] < '0' || number[k] > '9')) return false;
  }
  if (number.size() - point - 1 != static_cast<std::size_t>(decimals)) return false;
  const double shown = std::strtod(number.c_str(), nullptr);
  const double halfUnit = 0.5 * std::pow(10.0, -decimals);
  return std::fabs(shown - value) <= halfUnit * (1 + 1e-9);
}

std::vector<std::string> FindViolations(const LabWindow& window, const InvariantScope& scope) {
  std::vector<std::string> violations;
  Report report(violations);
  CheckQuantities(window, scope, report);
  CheckScene(window, report);
  CheckBars(window, scope, report);
  if (scope.betweenEvents) {
    CheckTexts(window, scope, report);
    // Reading the menu's states changes nothing.
    CheckMenu(const_cast<LabWindow&>(window), report);
  }
  return violations;
}
