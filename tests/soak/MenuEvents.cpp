// The random-input test's menu events: each chooses a command as the user does and checks
// what the user should see it do.
#include <algorithm>
#include <array>
#include <string>

#include "platform/Menu.h"
#include "resources/CommandIds.h"
#include "tests/soak/RandomInputFixture.h"
#include "tests/soak/SoakNames.h"

using Action = platform::ScrollBar::Action;

namespace {

constexpr const char* kWarning = "You may check two and only two variables.";

std::string Words(const std::array<std::uint16_t, 4>& w) {
  return std::to_string(w[0]) + std::to_string(w[1]) + std::to_string(w[2]) + std::to_string(w[3]);
}

}  // namespace

void RandomInputFixture::Choose(int commandId) {
  const bool manual = window->lab.ManualMode;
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
  const std::array<std::uint16_t, 4> stored{w.lab.gas.volumeVariable, w.lab.gas.molesVariable,
                                            w.lab.gas.temperatureVariable, w.lab.gas.pressureVariable};
  // What the user should see: a showing per answer until a valid choice or Cancel, with a
  // warning after each refused choice; once the answers run out the dialog is cancelled.
  std::size_t showings = 0;
  std::size_t warnings = 0;
  std::array<std::uint16_t, 4> expected = stored;
  if (w.lab.ManualMode) {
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
  const std::array<std::uint16_t, 4> now{w.lab.gas.volumeVariable, w.lab.gas.molesVariable, w.lab.gas.temperatureVariable,
                                         w.lab.gas.pressureVariable};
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
  what_ = std::string("speed bar ") + soak::kActionNames[static_cast<std::size_t>(action)];
  if (action == static_cast<int>(Action::Thumb)) what_ += " " + std::to_string(position);
  bar.UserAction(static_cast<Action>(action), position);
  const int p = bar.GetPosition();
  Expect(rate.Rate == 101 - p,
         "rate " + std::to_string(rate.Rate) + " at speed " + std::to_string(p));
  Expect(rate.RateText->GetText() == std::to_string(p),
         "speed number '" + rate.RateText->GetText() + "' at " + std::to_string(p));
}

void RandomInputFixture::ManualEvent() {
  const bool manual = window->lab.ManualMode;
  const Quantities before = Read();
  what_ = std::string("choose Manual") + (manual ? " (manual)" : " (tour)");
  window->GetMenu()->Choose(CM_MANUAL);
  const LabWindow& w = *window;
  Expect(w.lab.ManualMode, "Manual left the program in the tour");
  if (manual) {
    Expect(Read() == before, "Manual in manual mode changed the gas");
    return;
  }
  Expect(w.lab.gas.volume == 0.5 && w.lab.gas.moles == 0 && w.lab.gas.temperature == 298 && w.lab.gas.pressure == 0,
         "Manual did not bring back the start-up gas");
  Expect(w.lab.gas.molesVariable && w.lab.gas.pressureVariable, "Manual did not make moles and pressure vary");
  Expect(!w.Running, "the animation runs on after Manual");
}

void RandomInputFixture::AutomaticEvent() {
  const bool manual = window->lab.ManualMode;
  const std::uint8_t step = window->lab.TourStep;
  const Quantities before = Read();
  what_ = std::string("choose Automatic") + (manual ? " (manual)" : " (tour)");
  window->GetMenu()->Choose(CM_AUTOMATIC);
  const LabWindow& w = *window;
  if (!manual) {
    Expect(Read() == before && w.lab.TourStep == step, "Automatic in the tour changed something");
    return;
  }
  ++figures_.tourSteps;
  Expect(!w.lab.ManualMode && w.lab.TourStep == 1, "Automatic did not start the tour at step one");
  Expect(w.lab.gas.moles == 0.2 && w.lab.gas.volume == 0.5 && w.lab.gas.temperature == 298,
         "step one did not fill the vessel at 0.5 L and 298 K");
  Expect(w.Running, "step one did not set the molecules moving");
  Expect(messageBoxes.size() == 2 && messageBoxes[0].caption == "Automatic" &&
             messageBoxes[1].caption == "Step One",
         "step one's two message boxes were not shown");
}

void RandomInputFixture::NextEvent() {
  static constexpr std::array<const char*, 7> kCaptions{
      "", "", "Step Two", "Step Three", "Step Four", "Step Five", "Step Six"};
  const bool manual = window->lab.ManualMode;
  const std::uint8_t step = window->lab.TourStep;
  const Quantities before = Read();
  what_ = std::string("choose Next") +
          (manual ? " (manual)" : " (after step " + std::to_string(step) + ")");
  window->GetMenu()->Choose(CM_NEXT);
  const LabWindow& w = *window;
  if (manual) {
    Expect(Read() == before && w.lab.TourStep == step, "Next in manual mode changed something");
    return;
  }
  if (step >= 1 && step <= 5) {
    ++figures_.tourSteps;
    Expect(!w.lab.ManualMode && w.lab.TourStep == step + 1, "Next did not run the next step");
    Expect(messageBoxes.size() == 1 && messageBoxes[0].caption == kCaptions[step + 1u],
           "the step did not announce itself");
  } else if (step == 6) {
    ++figures_.toursCompleted;
    Expect(w.lab.ManualMode, "Next after step six did not end the tour");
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
