#include "tests/soak/RandomInputFixture.h"

#include <QCoreApplication>
#include <QString>
#include <QtGlobal>
#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "platform/Menu.h"
#include "resources/CommandIds.h"
#include "tests/soak/SoakNames.h"
#include "tests/soak/Watchdog.h"

namespace {

// A tour step waits out about a hundred frames at most; far more waits within one event
// means a step that does not end.
constexpr long kMaxWaitsPerEvent = 20000;
constexpr std::size_t kRecentEvents = 40;
constexpr std::size_t kMaxReportedPerEvent = 20;

using soak::kMolesBar;
using soak::kPressureBar;
using soak::kTemperatureBar;
using soak::kVolumeBar;

// Whether the varying quantity other than the one of bar `moved` stands exactly at one of
// its bounds: the mark of a move that such a bound cut back.
bool PartnerAtABound(const LabWindow& w, int moved) {
  return (moved != kVolumeBar && w.lab.gas.volumeVariable && (w.lab.gas.volume == 0.5 || w.lab.gas.volume == 2.0)) ||
         (moved != kMolesBar && w.lab.gas.molesVariable && w.lab.gas.moles == 0.2) ||
         (moved != kTemperatureBar && w.lab.gas.temperatureVariable &&
          (w.lab.gas.temperature == 200 || w.lab.gas.temperature == 400)) ||
         (moved != kPressureBar && w.lab.gas.pressureVariable && w.lab.gas.pressure == 15.0);
}

// The quantities and the varying pair, for the report of the events before a failure.
std::string StateOf(const LabWindow& w) {
  char text[160];
  std::snprintf(text, sizeof text, "V=%.17g n=%.17g T=%d P=%.17g vary %s%s%s%s%s", w.lab.gas.volume,
                w.lab.gas.moles, w.lab.gas.temperature, w.lab.gas.pressure, w.lab.gas.volumeVariable ? "V" : "",
                w.lab.gas.molesVariable ? "n" : "", w.lab.gas.temperatureVariable ? "T" : "",
                w.lab.gas.pressureVariable ? "P" : "", w.lab.ManualMode ? "" : " (tour)");
  return text;
}

QtMessageHandler previousHandler = nullptr;

// The offscreen platform says so on every move of the fixed-size rate window, thousands
// of times a run.
void DropSizeHintNotes(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (text.contains(QStringLiteral("propagateSizeHints"))) return;
  if (previousHandler != nullptr) {
    previousHandler(type, context, text);
  } else {
    std::fprintf(stderr, "%s\n", qPrintable(text));
  }
}

}  // namespace

bool RandomInputFixture::Quantities::operator==(const Quantities& o) const {
  return volume == o.volume && moles == o.moles && pressure == o.pressure &&
         temperature == o.temperature && moleculeCount == o.moleculeCount &&
         pistonHeight == o.pistonHeight && std::equal(bars, bars + 4, o.bars) &&
         std::equal(texts, texts + 4, o.texts);
}

void RandomInputFixture::SetUp() {
  LabFixture::SetUp();
  previousHandler = qInstallMessageHandler(DropSizeHintNotes);
}

void RandomInputFixture::TearDown() {
  qInstallMessageHandler(previousHandler);
  checkingClock_.OnWait(nullptr);
  platform::SetClock(&clock);
  LabFixture::TearDown();
}

SoakFigures RandomInputFixture::Run(std::uint64_t seed, long events) {
  figures_ = {};
  pressureShortForm_ = amountRecomputed_ = volumeRecomputed_ = temperatureRecomputed_ = false;
  rng_.seed(seed);
  recent_.clear();
  // At rate 1 a frame falls due every hundred or so animation messages.
  folder->WriteFile("molvap.dat", "1\r\n");
  CreateWindow(seed);
  platform::SetClock(&checkingClock_);
  checkingClock_.OnWait([this] {
    if (++waitsThisEvent_ > kMaxWaitsPerEvent) {
      std::fprintf(stderr, "[soak] %s: more than %ld frame waits; aborting\n", what_.c_str(),
                   kMaxWaitsPerEvent);
      std::abort();
    }
    for (const std::string& v : FindViolations(*window, {.betweenEvents = false})) {
      if (broken_.size() < kMaxReportedPerEvent) broken_.push_back("at a tour frame: " + v);
    }
  });

  std::atomic<long> progress{0};
  Watchdog watchdog(seed, progress);
  const auto began = std::chrono::steady_clock::now();

  std::array<long, kKinds> kindCounts{};
  std::array<double, kKinds> kindSeconds{};
  broken_ = FindViolations(*window, {});
  for (long i = 0; i < events && broken_.empty(); ++i) {
    what_.clear();
    waitsThisEvent_ = 0;
    messageBoxes.clear();
    const Quantities before = Read();
    const Kind kind = Pick();
    const auto eventBegan = std::chrono::steady_clock::now();
    const int barMoved = Dispatch(kind);
    progress.store(i + 1);
    ++figures_.events;
    ++kindCounts[static_cast<std::size_t>(kind)];
    kindSeconds[static_cast<std::size_t>(kind)] +=
        std::chrono::duration<double>(std::chrono::steady_clock::now() - eventBegan).count();

    CheckAfterEvent(before, barMoved);
    recent_.push_back("#" + std::to_string(i) + " " + what_ + "  -> " + StateOf(*window));
    if (recent_.size() > kRecentEvents) recent_.pop_front();
  }
  figures_.seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  for (int k = 0; k < kKinds; ++k) {
    figures_.byKind.push_back(
        {NameOf(static_cast<Kind>(k)),
         {kindCounts[static_cast<std::size_t>(k)], kindSeconds[static_cast<std::size_t>(k)]}});
  }

  if (!broken_.empty()) {
    figures_.sound = false;
    std::ostringstream report;
    report << "seed " << seed << " (replay with MOLVAP_SOAK_SEED=" << seed << "), after "
           << figures_.events << " events:\n";
    for (const std::string& v : broken_) report << "  broken: " << v << "\n";
    report << "the last events:\n";
    for (const std::string& e : recent_) report << "  " << e << "\n";
    ADD_FAILURE() << report.str();
  }
  return figures_;
}

int RandomInputFixture::Dispatch(Kind kind) {
  switch (kind) {
    case Kind::Start:
      Choose(CM_START);
      break;
    case Kind::Pause:
      Choose(CM_PAUSE);
      break;
    case Kind::ChangeVariables:
      ChangeVariablesEvent();
      break;
    case Kind::ChangeRate:
      ChangeRateEvent();
      break;
    case Kind::Return:
      ReturnEvent();
      break;
    case Kind::RateBar:
      RateBarEvent();
      break;
    case Kind::Manual:
      ManualEvent();
      break;
    case Kind::Automatic:
      AutomaticEvent();
      break;
    case Kind::Next:
      NextEvent();
      break;
    case Kind::HelpIndex:
      HelpEvent(CM_HELP_INDEX);
      break;
    case Kind::UsingHelp:
      HelpEvent(CM_USING_HELP);
      break;
    case Kind::BarAction:
      return BarEvent(false);
    case Kind::Drag:
      return BarEvent(true);
    case Kind::Animate:
      AnimateEvent();
      break;
    case Kind::Resize:
      ResizeEvent();
      break;
    case Kind::Maximize:
      MaximizeEvent();
      break;
    case Kind::Repaint:
      what_ = "repaint";
      window->UpdateWindow();
      break;
    case Kind::ProcessEvents:
      what_ = "process pending window-system events";
      QCoreApplication::processEvents();
      break;
  }
  return -1;
}

void RandomInputFixture::CheckAfterEvent(const Quantities& before, int barMoved) {
  const LabWindow& w = *window;
  // Which writer wrote the pressure text, the amount, the volume and the temperature
  // last: a quantity past its range must come from its own handler's recomputation
  // against a bound that held its partner (see InvariantScope).
  if (w.PressureText->GetText() != before.texts[3]) {
    pressureShortForm_ = barMoved == kPressureBar;
  }
  if (w.lab.gas.moles != before.moles) {
    amountRecomputed_ = barMoved == kMolesBar && w.lab.gas.moles > 0.2 && PartnerAtABound(w, kMolesBar);
  }
  if (w.lab.gas.volume != before.volume) {
    volumeRecomputed_ = barMoved == kVolumeBar && (w.lab.gas.volume < 0.5 || w.lab.gas.volume > 2.0) &&
                        PartnerAtABound(w, kVolumeBar);
  }
  if (w.lab.gas.temperature != before.temperature) {
    temperatureRecomputed_ = barMoved == kTemperatureBar &&
                             (w.lab.gas.temperature < 200 || w.lab.gas.temperature > 400) &&
                             PartnerAtABound(w, kTemperatureBar);
  }
  figures_.largestAmount = std::max(figures_.largestAmount, w.lab.gas.moles);
  figures_.smallestVolume = std::min(figures_.smallestVolume, w.lab.gas.volume);
  figures_.largestVolume = std::max(figures_.largestVolume, w.lab.gas.volume);
  figures_.lowestTemperature = std::min<int>(figures_.lowestTemperature, w.lab.gas.temperature);
  figures_.highestTemperature = std::max<int>(figures_.highestTemperature, w.lab.gas.temperature);
  for (const std::string& v :
       FindViolations(w, {.betweenEvents = true,
                         .pressureShortFormAllowed = pressureShortForm_,
                         .amountRecomputedAtABound = amountRecomputed_,
                         .volumeRecomputedAtABound = volumeRecomputed_,
                         .temperatureRecomputedAtABound = temperatureRecomputed_})) {
    broken_.push_back(v);
  }
}

const char* RandomInputFixture::NameOf(Kind kind) {
  static constexpr std::array<const char*, kKinds> kNames{
      "Start",     "Pause",    "ChangeVariables", "ChangeRate",   "Return",    "RateBar", "Manual",
      "Automatic", "Next",     "HelpIndex",       "UsingHelp",    "BarAction", "Drag",    "Animate",
      "Resize",    "Maximize", "Repaint",         "ProcessEvents"};
  return kNames[static_cast<std::size_t>(kind)];
}

RandomInputFixture::Kind RandomInputFixture::Pick() {
  // Weights per thousand events. A tour step runs up to a hundred frames with full paints
  // (step one about 100 ms), a resize to a large window costs several milliseconds, a
  // repaint and Return (which syncs the file to disk) a few, while the other events take
  // microseconds; so the costly ones are rarer. In the tour Next comes often enough, and Manual
  // seldom enough, that a good share of tours are seen to their end. Manual, Automatic and Next
  // also come in the mode where their menu item does nothing.
  using W = std::array<std::pair<Kind, int>, kKinds>;
  static constexpr W kManual{{
      {Kind::Start, 30},
      {Kind::Pause, 30},
      {Kind::ChangeVariables, 60},
      {Kind::ChangeRate, 15},
      {Kind::Return, 5},
      {Kind::RateBar, 35},
      {Kind::Manual, 2},
      {Kind::Automatic, 1},
      {Kind::Next, 2},
      {Kind::HelpIndex, 5},
      {Kind::UsingHelp, 5},
      {Kind::BarAction, 400},
      {Kind::Drag, 100},
      {Kind::Animate, 220},
      {Kind::Resize, 8},
      {Kind::Maximize, 3},
      {Kind::Repaint, 25},
      {Kind::ProcessEvents, 8},
  }};
  static constexpr W kTour{{
      {Kind::Start, 10},
      {Kind::Pause, 10},
      {Kind::ChangeVariables, 20},
      {Kind::ChangeRate, 15},
      {Kind::Return, 5},
      {Kind::RateBar, 35},
      {Kind::Manual, 4},
      {Kind::Automatic, 2},
      {Kind::Next, 20},
      {Kind::HelpIndex, 5},
      {Kind::UsingHelp, 5},
      {Kind::BarAction, 200},
      {Kind::Drag, 40},
      {Kind::Animate, 220},
      {Kind::Resize, 8},
      {Kind::Maximize, 3},
      {Kind::Repaint, 25},
      {Kind::ProcessEvents, 8},
  }};
  const auto distribution = [](const W& weights) {
    std::vector<int> w;
    for (const auto& entry : weights) w.push_back(entry.second);
    return std::discrete_distribution<int>(w.begin(), w.end());
  };
  static std::discrete_distribution<int> manual = distribution(kManual);
  static std::discrete_distribution<int> tour = distribution(kTour);
  const bool inTour = !window->lab.ManualMode;
  const auto index = static_cast<std::size_t>(inTour ? tour(rng_) : manual(rng_));
  return (inTour ? kTour : kManual)[index].first;
}

int RandomInputFixture::Uniform(int low, int high) {
  return std::uniform_int_distribution<int>(low, high)(rng_);
}

bool RandomInputFixture::Chance(double p) {
  return std::bernoulli_distribution(p)(rng_);
}

void RandomInputFixture::Expect(bool holds, const std::string& what) {
  if (!holds && broken_.size() < kMaxReportedPerEvent) broken_.push_back(what);
}

RandomInputFixture::Quantities RandomInputFixture::Read() const {
  const LabWindow& w = *window;
  return {w.lab.gas.volume,
          w.lab.gas.moles,
          w.lab.gas.pressure,
          w.lab.gas.temperature,
          w.lab.MoleculeCount,
          w.lab.PistonHeight,
          {w.VolumeBar->GetPosition(), w.MolesBar->GetPosition(), w.TemperatureBar->GetPosition(),
           w.PressureBar->GetPosition()},
          {w.VolumeText->GetText(), w.MolesText->GetText(), w.TemperatureText->GetText(),
           w.PressureText->GetText()}};
}
