#pragma once
// Drives the real main window with random user events from a seeded generator and checks
// after every event that the state is sound (tests/soak/Invariants.h) and that the event
// did what a user would see it do. Stops at the first broken rule and reports the seed,
// the event's number and the events that led there.
#include <array>
#include <cstdint>
#include <deque>
#include <random>
#include <string>
#include <vector>

#include "platform/Controls.h"
#include "tests/common/LabFixture.h"
#include "tests/soak/CheckingClock.h"
#include "tests/soak/Invariants.h"

struct SoakFigures {
  long events = 0;          // events run
  long frames = 0;          // animation messages sent
  long tourSteps = 0;       // tour steps run
  long toursCompleted = 0;  // Next chosen after step six
  // The extremes the quantities reached (past their ranges only as InvariantScope allows).
  double largestAmount = 0;
  double smallestVolume = 0.5;
  double largestVolume = 0.5;
  int lowestTemperature = 298;
  int highestTemperature = 298;
  double seconds = 0;  // wall time of the run
  bool sound = true;   // no rule was broken
  // Count and wall time of each kind of event, by name.
  std::vector<std::pair<std::string, std::pair<long, double>>> byKind;
};

class RandomInputFixture : public LabFixture {
 protected:
  RandomInputFixture() { createInSetUp = false; }
  void SetUp() override;
  void TearDown() override;

  // Builds the window from `seed` at rate 1 and runs `events` random events.
  SoakFigures Run(std::uint64_t seed, long events);

 private:
  enum class Kind {
    Start,
    Pause,
    ChangeVariables,
    ChangeRate,
    Return,
    RateBar,
    Manual,
    Automatic,
    Next,
    HelpIndex,
    UsingHelp,
    BarAction,
    Drag,
    Animate,
    Resize,
    Maximize,
    Repaint,
    ProcessEvents,
  };
  struct Quantities {
    double volume, moles, pressure;
    int temperature, moleculeCount, pistonHeight;
    int bars[4];
    std::string texts[4];
    bool operator==(const Quantities&) const;
  };

  static constexpr int kKinds = 18;
  static const char* NameOf(Kind kind);
  Kind Pick();
  // Runs one event of the kind; returns the bar it moved (soak::kVolumeBar...) or -1.
  int Dispatch(Kind kind);
  // The rules after an event, given the quantities before it and the bar it moved.
  void CheckAfterEvent(const Quantities& before, int barMoved);
  // Each runs one event, describes it in `what_` and adds what it saw amiss to `broken_`.
  void Choose(int commandId);
  void ChangeVariablesEvent();
  void ChangeRateEvent();
  void ReturnEvent();
  void RateBarEvent();
  void ManualEvent();
  void AutomaticEvent();
  void NextEvent();
  void HelpEvent(int commandId);
  // Returns the bar acted on: 0 volume, 1 moles, 2 temperature, 3 pressure.
  int BarEvent(bool drag);
  void AnimateEvent();
  void ResizeEvent();
  void MaximizeEvent();

  void OneBarAction(platform::ScrollBar& bar, bool allowEnd);
  bool RefusedAtEntry(int barIndex) const;
  Quantities Read() const;
  void Expect(bool holds, const std::string& what);
  int Uniform(int low, int high);
  bool Chance(double p);

  CheckingClock checkingClock_{clock};
  std::mt19937_64 rng_;
  std::string what_;
  std::vector<std::string> broken_;
  std::deque<std::string> recent_;
  bool rateWindowShown_ = false;
  bool pressureShortForm_ = false;
  bool amountRecomputed_ = false;
  bool volumeRecomputed_ = false;
  bool temperatureRecomputed_ = false;
  long waitsThisEvent_ = 0;
  SoakFigures figures_;
};
