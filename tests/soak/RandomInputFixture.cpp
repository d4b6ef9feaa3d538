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
#include <thread>

#include "platform/Menu.h"
#include "shell/Commands.h"

using Action = platform::ScrollBar::Action;

namespace {

// A tour step waits out about a hundred frames at most; far more waits within one event
// means a step that does not end.
constexpr long kMaxWaitsPerEvent = 20000;
// Without progress for this long the run is taken to hang.
constexpr auto kHangAfter = std::chrono::seconds(120);
constexpr std::size_t kRecentEvents = 40;
constexpr std::size_t kMaxReportedPerEvent = 20;

constexpr std::array<const char*, 8> kActionNames{"LineLeft", "LineRight", "PageLeft", "PageRight",
                                                  "Left",     "Right",     "Thumb",    "EndScroll"};
constexpr std::array<const char*, 4> kBarNames{"volume", "moles", "temperature", "pressure"};
constexpr int kVolumeBar = 0;
constexpr int kMolesBar = 1;
constexpr int kTemperatureBar = 2;
constexpr int kPressureBar = 3;
constexpr const char* kWarning = "You may check two and only two variables.";

// Whether the varying quantity other than the one of bar `moved` stands exactly at one of
// its bounds: the mark of a move that such a bound cut back.
bool PartnerAtABound(const LabWindow& w, int moved) {
  return (moved != kVolumeBar && w.VolumeVariable && (w.Volume == 0.5 || w.Volume == 2.0)) ||
         (moved != kMolesBar && w.MolesVariable && w.Moles == 0.2) ||
         (moved != kTemperatureBar && w.TemperatureVariable &&
          (w.Temperature == 200 || w.Temperature == 400)) ||
         (moved != kPressureBar && w.PressureVariable && w.Pressure == 15.0);
}

// The quantities and the varying pair, for the report of the events before a failure.
std::string StateOf(const LabWindow& w) {
  char text[160];
  std::snprintf(text, sizeof text, "V=%.17g n=%.17g T=%d P=%.17g vary %s%s%s%s%s", w.Volume,
                w.Moles, w.Temperature, w.Pressure, w.VolumeVariable ? "V" : "",
                w.MolesVariable ? "n" : "", w.TemperatureVariable ? "T" : "",
                w.PressureVariable ? "P" : "", w.ManualMode ? "" : " (tour)");
  return text;
}

std::string Words(const std::array<std::uint16_t, 4>& w) {
  return std::to_string(w[0]) + std::to_string(w[1]) + std::to_string(w[2]) + std::to_string(w[3]);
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

// Ends the process when the main loop stops making progress, so that a hang inside the
// program becomes a failure with its seed rather than a stuck test run.
class Watchdog {
 public:
  Watchdog(std::uint64_t seed, const std::atomic<long>& progress)
      : thread_([seed, &progress](std::stop_token stop) {
          long seen = progress.load();
          auto since = std::chrono::steady_clock::now();
          while (!stop.stop_requested()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            const long now = progress.load();
            if (now != seen) {
              seen = now;
              since = std::chrono::steady_clock::now();
            } else if (std::chrono::steady_clock::now() - since > kHangAfter) {
              std::fprintf(stderr, "[soak] seed %llu: event %ld has not returned; aborting\n",
                           static_cast<unsigned long long>(seed), now);
              std::abort();
            }
          }
        }) {}

 private:
  std::jthread thread_;
};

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
    const std::string pressureTextBefore = window->PressureText->GetText();
    const double molesBefore = window->Moles;
    const double volumeBefore = window->Volume;
    const int temperatureBefore = window->Temperature;
    int barMoved = -1;
    const Kind kind = Pick();
    const auto eventBegan = std::chrono::steady_clock::now();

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
        barMoved = BarEvent(false);
        break;
      case Kind::Drag:
        barMoved = BarEvent(true);
        break;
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
    progress.store(i + 1);
    ++figures_.events;
    ++kindCounts[static_cast<std::size_t>(kind)];
    kindSeconds[static_cast<std::size_t>(kind)] +=
        std::chrono::duration<double>(std::chrono::steady_clock::now() - eventBegan).count();

    // Which writer wrote the pressure text, the amount, the volume and the temperature
    // last: a quantity past its range must come from its own handler's recomputation
    // against a bound that held its partner (see InvariantScope).
    const LabWindow& w = *window;
    if (w.PressureText->GetText() != pressureTextBefore) {
      pressureShortForm_ = barMoved == kPressureBar;
    }
    if (w.Moles != molesBefore) {
      amountRecomputed_ = barMoved == kMolesBar && w.Moles > 0.2 && PartnerAtABound(w, kMolesBar);
    }
    if (w.Volume != volumeBefore) {
      volumeRecomputed_ = barMoved == kVolumeBar && (w.Volume < 0.5 || w.Volume > 2.0) &&
                          PartnerAtABound(w, kVolumeBar);
    }
    if (w.Temperature != temperatureBefore) {
      temperatureRecomputed_ = barMoved == kTemperatureBar &&
                               (w.Temperature < 200 || w.Temperature > 400) &&
                               PartnerAtABound(w, kTemperatureBar);
    }
    figures_.largestAmount = std::max(figures_.largestAmount, w.Moles);
    figures_.smallestVolume = std::min(figures_.smallestVolume, w.Volume);
    figures_.largestVolume = std::max(figures_.largestVolume, w.Volume);
    figures_.lowestTemperature = std::min<int>(figures_.lowestTemperature, w.Temperature);
    figures_.highestTemperature = std::max<int>(figures_.highestTemperature, w.Temperature);
    for (const std::string& v :
         FindViolations(w, {.betweenEvents = true,
                           .pressureShortFormAllowed = pressureShortForm_,
                           .amountRecomputedAtABound = amountRecomputed_,
                           .volumeRecomputedAtABound = volumeRecomputed_,
                           .temperatureRecomputedAtABound = temperatureRecomputed_})) {
      broken_.push_back(v);
    }
    recent_.push_back("#" + std::to_string(i) + " " + what_ + "  -> " + StateOf(w));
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
  const bool inTour = !window->ManualMode;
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
  return {w.Volume,
          w.Moles,
          w.Pressure,
          w.Temperature,
          w.MoleculeCount,
          w.PistonHeight,
          {w.VolumeBar->GetPosition(), w.MolesBar->GetPosition(), w.TemperatureBar->GetPosition(),
           w.PressureBar->GetPosition()},
          {w.VolumeText->GetText(), w.MolesText->GetText(), w.TemperatureText->GetText(),
           w.PressureText->GetText()}};
}

// --- menu commands ---------------------------------------------------------------------------

void RandomInputFixture::Choose(int commandId) {
  const bool manual = window->ManualMode;
  const bool running = window->Running;
  const Quantities before = Read();
  what_ = "choose " + window->GetMenu()->ItemText(commandId) + (manual ? " (manual)" : " (tour)");
  window->GetMenu()->Choose(commandId);
  // Start and Pause only switch the animation, and only in manual mode.
  const bool expectRunning = manual ? commandId == CM_START : running;
  Expect(window->Running == expectRunning, "the animation did not follow Start or Pause");
  Expect(Read() == before, "Start or Pause changed the gas");
}

void RandomInputFixture::ChangeVariablesEvent() {
  struct Answer {
    bool ok;
    std::array<std::uint16_t, 4> words;
  };
  std::vector<Answer> plan(static_cast<std::size_t>(Uniform(0, 4)));
  what_ = "choose Change Variables, answers:";
  for (Answer& a : plan) {
    a.ok = !Chance(0.25);
    if (Chance(0.5)) {
      const int first = Uniform(0, 3);
      const int second = (first + Uniform(1, 3)) % 4;
      a.words = {};
      a.words[static_cast<std::size_t>(first)] = 1;
      a.words[static_cast<std::size_t>(second)] = 1;
    } else {
      for (auto& word : a.words) word = static_cast<std::uint16_t>(Uniform(0, 1));
    }
    what_ += a.ok ? " OK " + Words(a.words) : " Cancel";
  }

  const LabWindow& w = *window;
  const std::array<std::uint16_t, 4> stored{w.VolumeVariable, w.MolesVariable,
                                            w.TemperatureVariable, w.PressureVariable};
  // What the user should see: a showing per answer until a valid choice or Cancel, with a
  // warning after each refused choice; once the answers run out the dialog is cancelled.
  std::size_t showings = 0;
  std::size_t warnings = 0;
  std::array<std::uint16_t, 4> expected = stored;
  if (w.ManualMode) {
    for (std::size_t k = 0;; ++k) {
      ++showings;
      if (k >= plan.size() || !plan[k].ok) break;
      if (std::count(plan[k].words.begin(), plan[k].words.end(), 1) == 2) {
        expected = plan[k].words;
        break;
      }
      ++warnings;
    }
  }

  dialogOpenedWith.clear();
  dialogAnswers.clear();
  for (const Answer& a : plan) {
    dialogAnswers.push_back([a](std::span<std::uint16_t> words) {
      if (a.ok) std::copy(a.words.begin(), a.words.end(), words.begin());
      return a.ok ? platform::IDOK : platform::IDCANCEL;
    });
  }
  const Quantities before = Read();
  window->GetMenu()->Choose(CM_CHANGE_VARIABLES);

  Expect(dialogOpenedWith.size() == showings, "the dialog was shown " +
                                                  std::to_string(dialogOpenedWith.size()) +
                                                  " times, not " + std::to_string(showings));
  for (const auto& opened : dialogOpenedWith) {
    Expect(std::equal(opened.begin(), opened.end(), stored.begin(), stored.end()),
           "the dialog did not open with the stored choice " + Words(stored));
  }
  Expect(messageBoxes.size() == warnings, "expected " + std::to_string(warnings) + " warnings");
  for (const MessageBoxCall& box : messageBoxes) {
    Expect(box.text == kWarning && box.caption == "Warning" && box.type == 0x30,
           "unexpected message box '" + box.text + "'");
  }
  const std::array<std::uint16_t, 4> now{w.VolumeVariable, w.MolesVariable, w.TemperatureVariable,
                                         w.PressureVariable};
  Expect(now == expected, "variables " + Words(now) + " instead of " + Words(expected));
  Expect(Read() == before, "choosing the variables changed the gas");
  dialogAnswers.clear();
}

void RandomInputFixture::ChangeRateEvent() {
  what_ = "choose Change Rate";
  window->GetMenu()->Choose(CM_CHANGE_RATE);
  rateWindowShown_ = true;
  const RateWindow& rate = *window->RateWin;
  Expect(rate.IsVisible(), "the rate window is not shown");
  Expect(rate.RateBar->GetMin() == 1 && rate.RateBar->GetMax() == 100,
         "the speed bar's range is not 1..100");
  Expect(rate.RateBar->GetPosition() == std::clamp(101 - rate.Rate, 1, 100),
         "the speed bar does not show the rate " + std::to_string(rate.Rate));
}

void RandomInputFixture::ReturnEvent() {
  if (!rateWindowShown_) return ChangeRateEvent();
  RateWindow& rate = *window->RateWin;
  what_ = "choose Return at rate " + std::to_string(rate.Rate);
  rate.GetMenu()->Choose(CM_RETURN);
  rateWindowShown_ = false;
  Expect(folder->ReadFile("molvap.dat") == std::to_string(rate.Rate) + "\r\n",
         "molvap.dat holds '" + folder->ReadFile("molvap.dat") + "'");
  Expect(!rate.IsVisible(), "the rate window stayed up after Return");
}

void RandomInputFixture::RateBarEvent() {
  if (!rateWindowShown_) return ChangeRateEvent();
  RateWindow& rate = *window->RateWin;
  platform::ScrollBar& bar = *rate.RateBar;
  const int action = Uniform(0, 7);
  // Mostly at the fast end, so that the animation messages bring frames.
  const int position = Chance(0.8) ? Uniform(95, 100) : Uniform(1, 100);
  what_ = std::string("speed bar ") + kActionNames[static_cast<std::size_t>(action)];
  if (action == static_cast<int>(Action::Thumb)) what_ += " " + std::to_string(position);
  bar.UserAction(static_cast<Action>(action), position);
  const int p = bar.GetPosition();
  Expect(rate.Rate == 101 - p,
         "rate " + std::to_string(rate.Rate) + " at speed " + std::to_string(p));
  Expect(rate.RateText->GetText() == std::to_string(p),
         "speed number '" + rate.RateText->GetText() + "' at " + std::to_string(p));
}

void RandomInputFixture::ManualEvent() {
  const bool manual = window->ManualMode;
  const Quantities before = Read();
  what_ = std::string("choose Manual") + (manual ? " (manual)" : " (tour)");
  window->GetMenu()->Choose(CM_MANUAL);
  const LabWindow& w = *window;
  Expect(w.ManualMode, "Manual left the program in the tour");
  if (manual) {
    Expect(Read() == before, "Manual in manual mode changed the gas");
    return;
  }
  Expect(w.Volume == 0.5 && w.Moles == 0 && w.Temperature == 298 && w.Pressure == 0,
         "Manual did not bring back the start-up gas");
  Expect(w.MolesVariable && w.PressureVariable, "Manual did not make moles and pressure vary");
  Expect(!w.Running, "the animation runs on after Manual");
}

void RandomInputFixture::AutomaticEvent() {
  const bool manual = window->ManualMode;
  const std::uint8_t step = window->TourStep;
  const Quantities before = Read();
  what_ = std::string("choose Automatic") + (manual ? " (manual)" : " (tour)");
  window->GetMenu()->Choose(CM_AUTOMATIC);
  const LabWindow& w = *window;
  if (!manual) {
    Expect(Read() == before && w.TourStep == step, "Automatic in the tour changed something");
    return;
  }
  ++figures_.tourSteps;
  Expect(!w.ManualMode && w.TourStep == 1, "Automatic did not start the tour at step one");
  Expect(w.Moles == 0.2 && w.Volume == 0.5 && w.Temperature == 298,
         "step one did not fill the vessel at 0.5 L and 298 K");
  Expect(w.Running, "step one did not set the molecules moving");
  Expect(messageBoxes.size() == 2 && messageBoxes[0].caption == "Automatic" &&
             messageBoxes[1].caption == "Step One",
         "step one's two message boxes were not shown");
}

void RandomInputFixture::NextEvent() {
  static constexpr std::array<const char*, 7> kCaptions{
      "", "", "Step Two", "Step Three", "Step Four", "Step Five", "Step Six"};
  const bool manual = window->ManualMode;
  const std::uint8_t step = window->TourStep;
  const Quantities before = Read();
  what_ = std::string("choose Next") +
          (manual ? " (manual)" : " (after step " + std::to_string(step) + ")");
  window->GetMenu()->Choose(CM_NEXT);
  const LabWindow& w = *window;
  if (manual) {
    Expect(Read() == before && w.TourStep == step, "Next in manual mode changed something");
    return;
  }
  if (step >= 1 && step <= 5) {
    ++figures_.tourSteps;
    Expect(!w.ManualMode && w.TourStep == step + 1, "Next did not run the next step");
    Expect(messageBoxes.size() == 1 && messageBoxes[0].caption == kCaptions[step + 1u],
           "the step did not announce itself");
  } else if (step == 6) {
    ++figures_.toursCompleted;
    Expect(w.ManualMode, "Next after step six did not end the tour");
    Expect(messageBoxes.size() == 1 && messageBoxes[0].caption == "You are completed!",
           "the end of the tour was not announced");
  }
}

void RandomInputFixture::HelpEvent(int commandId) {
  helpCalls.clear();
  what_ = commandId == CM_HELP_INDEX ? "choose Help Index" : "choose Using Help";
  window->GetMenu()->Choose(commandId);
  const std::string file = commandId == CM_HELP_INDEX ? kProgramHelpFile : kEngineHelpFile;
  Expect(helpCalls.size() == 1 && helpCalls[0].file == file &&
             helpCalls[0].command == platform::HELP_INDEX,
         "help was not opened at the contents of " + file);
}

// --- scroll bars -----------------------------------------------------------------------------

bool RandomInputFixture::RefusedAtEntry(int barIndex) const {
  const LabWindow& w = *window;
  if (!w.ManualMode) return true;
  switch (barIndex) {
    case 0:
      return !w.VolumeVariable || w.Moles == 0;
    case 1:
      // With temperature or volume as the partner, the amount may neither leave nor
      // return to nothing: from an empty vessel every move is refused.
      return !w.MolesVariable || (w.Moles == 0 && !w.PressureVariable);
    case 2:
      return !w.TemperatureVariable || w.Moles == 0;
    default:
      return !w.PressureVariable || (w.Moles == 0 && !w.MolesVariable);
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
          (window->ManualMode ? "" : " (tour)");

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
