// Every key on every bar does what the matching mouse action does: the same handler runs,
// on the same position, and once more for the end of the scroll. Two main windows start
// from the same state with the same random numbers; one gets the key, the other the mouse
// action, and everything a handler may change must come out the same, down to the pixels.
#include <gtest/gtest.h>

#include <QImage>
#include <memory>
#include <string>

#include "platform/BackingStore.h"
#include "platform/qt/QtPixels.h"
#include "platform/Random.h"
#include "tests/common/LabFixture.h"
#include "tests/gas/GasTestSupport.h"
#include "tests/keyboard/KeyboardSupport.h"

using Action = platform::ScrollBar::Action;

namespace {

// A state to act from: the vessel filled to a moles bar position with moles and pressure
// variable, then a variable pair chosen, in manual mode or not.
struct State {
  const char* name;
  int fill;
  const char* variables;
  bool manual = true;
};

const State kStartUp{"StartUp", 0, "nP"};
const State kHalfFull{"HalfFull", 50, "nP"};
const State kFull{"Full", 100, "nP"};
const State kVolumePressure{"VolumePressure", 50, "VP"};
const State kTemperatureVolume{"TemperatureVolume", 50, "TV"};
const State kMolesTemperature{"MolesTemperature", 50, "nT"};
const State kMolesVolume{"MolesVolume", 50, "nV"};
const State kTemperaturePressure{"TemperaturePressure", 50, "TP"};
const State kTour{"Tour", 50, "nP", false};
const State kStates[] = {kStartUp,
                         kHalfFull,
                         kFull,
                         kVolumePressure,
                         kTemperatureVolume,
                         kMolesTemperature,
                         kMolesVolume,
                         kTemperaturePressure,
                         kTour};

struct Key {
  Qt::Key key;
  Action action;
  const char* name;
};

const Key kLeft{Qt::Key_Left, Action::LineLeft, "Left"};
const Key kRight{Qt::Key_Right, Action::LineRight, "Right"};
const Key kPageUp{Qt::Key_PageUp, Action::PageLeft, "PageUp"};
const Key kPageDown{Qt::Key_PageDown, Action::PageRight, "PageDown"};
const Key kHome{Qt::Key_Home, Action::Left, "Home"};
const Key kEnd{Qt::Key_End, Action::Right, "End"};
const Key kKeys[] = {kLeft, kRight, kPageUp, kPageDown, kHome, kEnd};

const Bar kBars[] = {Bar::Volume, Bar::Moles, Bar::Temperature, Bar::Pressure};
const char* const kBarNames[] = {"volume", "moles", "temperature", "pressure"};

class KeyMatchesMouse : public LabFixture {
 protected:
  void SetUp() override {
    LabFixture::SetUp();
    // The twin gets the same molecules from the same seed, and the same screen.
    clock.SetSeed(7);
    twin = std::make_unique<LabWindow>(twinRunning, *settings);
    twin->Create();
    ASSERT_TRUE(Activate(*window));
  }
  void TearDown() override {
    twin.reset();
    LabFixture::TearDown();
  }

  static void Prepare(LabWindow& w, const State& state) {
    platform::SeedRandom(1);
    w.tour.EnterManualMode();
    if (state.fill > 0) DragTo(*w.MolesBar, state.fill);
    SetVariables(w, state.variables);
    w.lab.ManualMode = state.manual;
    w.UpdateWindow();
  }

  // The key on the main window's bar, through the keyboard focus; the mouse action and
  // the end of the scroll on the twin's.
  void Act(Bar bar, const Key& key) {
    QWidget* widget = WidgetOf(BarOf(*window, bar));
    widget->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), widget);
    platform::SeedRandom(99);
    PressKey(key.key);
    platform::SeedRandom(99);
    BarOf(*twin, bar).UserAction(key.action);
    BarOf(*twin, bar).UserAction(Action::EndScroll);
  }

  void ExpectTwinsAlike() {
    EXPECT_EQ(Snapshot(*window), Snapshot(*twin));
    window->UpdateWindow();
    twin->UpdateWindow();
    EXPECT_TRUE(ImageOf(*window->native()->Store()) == ImageOf(*twin->native()->Store()))
        << "the two windows paint differently";
  }

  bool twinRunning = false;
  std::unique_ptr<LabWindow> twin;
};

TEST_F(KeyMatchesMouse, EveryKeyOnEveryBarInEveryState) {
  for (const State& state : kStates) {
    for (std::size_t b = 0; b < std::size(kBars); ++b) {
      for (const Key& key : kKeys) {
        SCOPED_TRACE(std::string(state.name) + ", " + kBarNames[b] + " bar, " + key.name);
        Prepare(*window, state);
        Prepare(*twin, state);
        ASSERT_EQ(Snapshot(*window), Snapshot(*twin));
        Act(kBars[b], key);
        ExpectTwinsAlike();
      }
    }
  }
}

// Chosen cases with the position the moved bar ends at: plain steps, the moles bar's page
// of two, the ends, moves cut back by a bound, and moves that spring back.
struct Case {
  const char* name;
  State state;
  Bar bar;
  Key key;
  int position;       // of the moved bar afterwards
  int molesPosition;  // of the moles bar afterwards
};

void PrintTo(const Case& c, std::ostream* os) {
  *os << c.name;
}

const Case kCases[] = {
    {"MolesRightAddsOneStep", kStartUp, Bar::Moles, kRight, 1, 1},
    {"MolesPageDownAddsTwo", kStartUp, Bar::Moles, kPageDown, 2, 2},
    {"MolesEndFills", kStartUp, Bar::Moles, kEnd, 100, 100},
    {"MolesPageUpTakesTwo", kHalfFull, Bar::Moles, kPageUp, 48, 48},
    {"MolesHomeEmpties", kHalfFull, Bar::Moles, kHome, 0, 0},
    {"PressurePageDownBringsGas", kStartUp, Bar::Pressure, kPageDown, 1, 1},
    {"VolumeEndWithPressure", kVolumePressure, Bar::Volume, kEnd, 150, 50},
    {"VolumePageDownIsOneStep", kVolumePressure, Bar::Volume, kPageDown, 1, 50},
    {"TemperatureEndWithVolume", kTemperatureVolume, Bar::Temperature, kEnd, 200, 50},
    {"TemperatureLeftWithPressure", kTemperaturePressure, Bar::Temperature, kLeft, 97, 50},
    // Cut back by a bound: 15 atm would need more than 0.2 mol.
    {"PressureEndCutBackByTheMoles", kFull, Bar::Pressure, kEnd, 98, 100},
    // 200 K would need less than 0.5 L: the volume stops there and the temperature with it.
    {"TemperatureHomeCutBackByTheVolume", kTemperatureVolume, Bar::Temperature, kHome, 98, 50},
    // Springing back.
    {"VolumeWithoutGas", kStartUp, Bar::Volume, kRight, 0, 0},
    {"TemperatureWithoutGas", kStartUp, Bar::Temperature, kHome, 98, 0},
    {"PressureToZero", kStartUp, Bar::Pressure, kHome, 0, 0},
    {"ConstantVolume", kHalfFull, Bar::Volume, kEnd, 0, 50},
    {"MolesToZeroBesideTemperature", kMolesTemperature, Bar::Moles, kHome, 50, 50},
    {"MolesInTheTour", kTour, Bar::Moles, kRight, 50, 50},
    {"PressureInTheTour", kTour, Bar::Pressure, kPageUp, 49, 50},
};

class KeyCases : public KeyMatchesMouse, public ::testing::WithParamInterface<Case> {};

TEST_P(KeyCases, KeyEndsWhereTheMouseDoes) {
  const Case& c = GetParam();
  Prepare(*window, c.state);
  Prepare(*twin, c.state);
  Act(c.bar, c.key);
  EXPECT_EQ(BarOf(*window, c.bar).GetPosition(), c.position);
  EXPECT_EQ(window->MolesBar->GetPosition(), c.molesPosition);
  ExpectTwinsAlike();
}

INSTANTIATE_TEST_SUITE_P(Keyboard, KeyCases, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
