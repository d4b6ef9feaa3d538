// The rate window on a real main window: Change Rate, the speed bar, Return.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QApplication>
#include <QWidget>
#include <csignal>
#include <filesystem>
#include <string>

#include "platform/Dialogs.h"
#include "platform/Menu.h"
#include "platform/Types.h"
#include "settings/SettingsFile.h"
#include "resources/CommandIds.h"
#include "tests/common/LabFixture.h"

namespace fs = std::filesystem;
using Action = platform::ScrollBar::Action;

namespace {

struct FatalErrorCalled {
  int number;
};

// While alive, a fatal error throws FatalErrorCalled instead of ending the tests.
class FatalErrorTrap {
 public:
  FatalErrorTrap() {
    platform::BindFatalError([](int number) { throw FatalErrorCalled{number}; });
  }
  ~FatalErrorTrap() { platform::BindFatalError(platform::StandardFatalError); }
};

// The error number a call ended with through FatalError, or 0 when it returned.
template <typename F>
int FatalErrorOf(F&& call) {
  FatalErrorTrap trap;
  try {
    call();
  } catch (const FatalErrorCalled& e) {
    return e.number;
  }
  return 0;
}

QWidget* TopLevelTitled(const QString& title) {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (widget->windowTitle() == title && widget->isVisible()) return widget;
  }
  return nullptr;
}

class RateWindowTest : public LabFixture {
 protected:
  RateWindow& rateWin() { return *window->RateWin; }
  platform::ScrollBar& bar() { return *window->RateWin->RateBar; }
  std::string speedText() { return window->RateWin->RateText->GetText(); }
  void ChooseChangeRate() { window->GetMenu()->Choose(CM_CHANGE_RATE); }
  void ChooseReturn() { rateWin().GetMenu()->Choose(CM_RETURN); }
};

TEST_F(RateWindowTest, StartsFromTheSettingsFileAndChangeRateShowsIt) {
  EXPECT_EQ(window->lab.Rate, 50);
  EXPECT_EQ(rateWin().Rate, 50);
  EXPECT_EQ(speedText(), "51");
  EXPECT_EQ(rateWin().Title(), "Change Rate");
  EXPECT_EQ(rateWin().GetMenu()->ItemText(CM_RETURN), "&Return");
  EXPECT_FALSE(rateWin().IsVisible());

  ChooseChangeRate();

  EXPECT_TRUE(rateWin().IsVisible());
  EXPECT_EQ(bar().GetMin(), 1);
  EXPECT_EQ(bar().GetMax(), 100);
  EXPECT_EQ(bar().GetPosition(), 51);
  EXPECT_EQ(speedText(), "51");
  EXPECT_EQ(rateWin().Rate, 50);
}

TEST_F(RateWindowTest, ChangeRateWorksWhileRunningAndInTheTour) {
  running = true;
  window->lab.ManualMode = false;
  window->OnCommand(CM_CHANGE_RATE);
  EXPECT_TRUE(rateWin().IsVisible());
  EXPECT_EQ(bar().GetPosition(), 51);
}

TEST_F(RateWindowTest, ChangeRatePlacesTheWindowInTheLowerRightQuarter) {
  const platform::Rect client = window->GetClientRect();
  ChooseChangeRate();
  QWidget* popup = TopLevelTitled("Change Rate");
  ASSERT_NE(popup, nullptr);
  const QRect frame = popup->frameGeometry();
  EXPECT_EQ(frame.x(), client.right / 2);
  EXPECT_EQ(frame.y(), client.bottom / 2);
  EXPECT_EQ(frame.width(), client.right / 2);
  EXPECT_EQ(frame.height(), client.bottom / 2);
}

TEST_F(RateWindowTest, ChangeRateOnASmallMainWindowKeepsTheRateWindowUsable) {
  window->MoveWindow(0, 0, 300, 200, true);
  ChooseChangeRate();
  QWidget* popup = TopLevelTitled("Change Rate");
  ASSERT_NE(popup, nullptr);
  const platform::Rect inside = rateWin().GetClientRect();
  // The bar ends at x = 208 and the speed number sits at y = 70.
  EXPECT_GE(inside.right, 208);
  EXPECT_GE(inside.bottom, 85);
}

TEST_F(RateWindowTest, TheSpeedBarSetsTheRateAndTheSpeedNumber) {
  ChooseChangeRate();
  struct Move {
    Action action;
    int position;
  };
  // From 51: each action in turn.
  const Move moves[] = {{Action::LineRight, 52}, {Action::PageRight, 53}, {Action::LineLeft, 52},
                        {Action::PageLeft, 51},  {Action::Left, 1},       {Action::Right, 100}};
  for (const Move& move : moves) {
    bar().UserAction(move.action);
    EXPECT_EQ(bar().GetPosition(), move.position);
    EXPECT_EQ(rateWin().Rate, 101 - move.position);
    EXPECT_EQ(speedText(), std::to_string(move.position));
  }
  DragTo(bar(), 30);
  EXPECT_EQ(rateWin().Rate, 71);
  EXPECT_EQ(speedText(), "30");
}

TEST_F(RateWindowTest, TheAnimationTakesTheNewRateAtItsNextMessage) {
  ChooseChangeRate();
  DragTo(bar(), 100);
  EXPECT_EQ(rateWin().Rate, 1);
  EXPECT_EQ(window->lab.Rate, 50);  // no Return needed, but not before the next frame message

  window->OnMessage(WM_ANIMATE);

  EXPECT_EQ(window->lab.Rate, 1);
  EXPECT_EQ(folder->ReadFile(kSettingsFileName), "50\r\n");  // not saved without Return
}

TEST_F(RateWindowTest, ReturnSavesHidesAndGivesTheMainWindowTheFocus) {
  ChooseChangeRate();
  DragTo(bar(), 100);

  ChooseReturn();

  EXPECT_EQ(folder->ReadFile(kSettingsFileName), "1\r\n");
  EXPECT_FALSE(rateWin().IsVisible());
  EXPECT_TRUE(window->HasFocus());

  // The next start runs at the fastest pace.
  window.reset();
  CreateWindow();
  EXPECT_EQ(window->lab.Rate, 1);
  ChooseChangeRate();
  EXPECT_EQ(bar().GetPosition(), 100);
  EXPECT_EQ(speedText(), "100");
}

TEST_F(RateWindowTest, ReturnWithoutMovingTheBarSavesTheRateItWasGiven) {
  ChooseChangeRate();
  ChooseReturn();
  EXPECT_EQ(folder->ReadFile(kSettingsFileName), "50\r\n");
}

TEST_F(RateWindowTest, ChangeRateAgainShowsWhereTheBarWasLeft) {
  ChooseChangeRate();
  DragTo(bar(), 20);
  ChooseReturn();
  ChooseChangeRate();
  EXPECT_TRUE(rateWin().IsVisible());
  EXPECT_EQ(bar().GetPosition(), 20);
  EXPECT_EQ(rateWin().Rate, 81);
}

TEST_F(RateWindowTest, ReturnWhoseSaveFailsEndsWithTheErrorNumber) {
  ChooseChangeRate();
  DragTo(bar(), 100);
  fs::remove(folder->path() / kSettingsFileName);
  fs::create_directory(folder->path() / kSettingsFileName);

  EXPECT_EQ(FatalErrorOf([&] { rateWin().OnCommand(CM_RETURN); }), kErrorAccessDenied);

  EXPECT_TRUE(fs::is_directory(folder->path() / kSettingsFileName));
  EXPECT_TRUE(rateWin().IsVisible());  // the program ends instead of carrying on
}

TEST_F(RateWindowTest, ReturnOnAFullDiskEndsWithTheWriteErrorAndKeepsTheOldRate) {
  ChooseChangeRate();
  DragTo(bar(), 100);
  int error = 0;
  {
    auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit previous{};
    getrlimit(RLIMIT_FSIZE, &previous);
    rlimit limited = previous;
    limited.rlim_cur = 1;
    setrlimit(RLIMIT_FSIZE, &limited);
    error = FatalErrorOf([&] { rateWin().OnCommand(CM_RETURN); });
    setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previousHandler);
  }
  EXPECT_EQ(error, kErrorDiskWrite);
  EXPECT_EQ(folder->ReadFile(kSettingsFileName), "50\r\n");
}

TEST_F(RateWindowTest, PaintDrawsTheCaptions) {
  ChooseChangeRate();
  rateWin().InvalidateRect(true);
  rateWin().UpdateWindow();
  const auto hasInk = [&](int left, int top, int right, int bottom) {
    for (int y = top; y < bottom; ++y) {
      for (int x = left; x < right; ++x) {
        if (rateWin().PixelAt(x, y) != platform::RGB(255, 255, 255)) return true;
      }
    }
    return false;
  };
  EXPECT_TRUE(hasInk(5, 35, 60, 50));     // "slowest"
  EXPECT_TRUE(hasInk(185, 35, 240, 50));  // "fastest"
  EXPECT_TRUE(hasInk(10, 70, 50, 85));    // "Rate: "
  EXPECT_FALSE(hasInk(60, 0, 180, 30));   // nothing above the captions
}

// --- rates the settings file may bring in --------------------------------------------

class RateFromFileTest : public RateWindowTest {
 protected:
  RateFromFileTest() { createInSetUp = false; }
  void StartWith(const std::string& text) {
    folder->WriteFile(kSettingsFileName, text);
    CreateWindow();
  }
};

TEST_F(RateFromFileTest, RateOutsideTheBarsRangeIsKeptUntilTheBarMoves) {
  struct Case {
    const char* text;
    std::int16_t rate;
    int clampedPosition;
  };
  const Case cases[] = {
      {"250\r\n", 250, 1}, {"-3\r\n", -3, 100}, {"-32768\r\n", -32768, 100}, {"0\r\n", 0, 100}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    window.reset();
    StartWith(c.text);
    EXPECT_EQ(window->lab.Rate, c.rate);
    EXPECT_EQ(rateWin().Rate, c.rate);
    const std::string speed = std::to_string(101 - int{c.rate});

    ChooseChangeRate();

    EXPECT_EQ(bar().GetPosition(), c.clampedPosition);
    EXPECT_EQ(rateWin().Rate, c.rate);
    EXPECT_EQ(speedText(), speed);
    window->OnMessage(WM_ANIMATE);
    EXPECT_EQ(window->lab.Rate, c.rate);

    bar().UserAction(c.clampedPosition == 1 ? Action::LineRight : Action::LineLeft);
    const int moved = c.clampedPosition == 1 ? 2 : 99;
    EXPECT_EQ(rateWin().Rate, 101 - moved);
    EXPECT_EQ(speedText(), std::to_string(moved));
  }
}

TEST_F(RateFromFileTest, UnreadableSettingsEndTheStartWithTheirErrorNumber) {
  struct Case {
    const char* name;
    int error;
  };
  const Case cases[] = {{"missing", kErrorFileNotFound},
                        {"abc\r\n", kErrorInvalidNumber},
                        {"99999\r\n", kErrorInvalidNumber}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (std::string(c.name) == "missing") {
      fs::remove(folder->path() / kSettingsFileName);
    } else {
      folder->WriteFile(kSettingsFileName, c.name);
    }
    EXPECT_EQ(FatalErrorOf([&] { CreateWindow(); }), c.error);
    window.reset();
  }
}

}  // namespace
