// The message pump: posted messages before the idle hook, one idle call per empty pass,
// the quit message, modal loops that dispatch the program's messages.
#include <gtest/gtest.h>

#include <chrono>

#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <optional>

#include "platform/Application.h"
#include "platform/Dialogs.h"
#include "tests/platform/WindowTestSupport.h"

using namespace platform;
using window_test::RecordingWindow;

namespace {

constexpr unsigned kTick = WM_USER + 1;
constexpr unsigned kOther = WM_USER + 7;

class PumpApplication : public Application {
 public:
  explicit PumpApplication(std::vector<std::string>& log)
      : Application("PumpTest", argc_, argv_), log_(log) {}

  void InitMainWindow() override {
    auto window = std::make_unique<RecordingWindow>(nullptr, "main", log_);
    main = window.get();
    if (maximiseInSetUp) window->onSetup = [w = window.get()] { w->ShowWindow(SW_SHOWMAXIMIZED); };
    SetMainWindow(std::move(window));
  }

  bool IdleAction() override {
    ++idleCalls;
    log_.push_back("idle");
    if (onIdle) return onIdle();
    return true;
  }
  bool IdleHasWork() override { return hasWork ? hasWork() : true; }
  long IdlePassesUntilVisible() override { return untilVisible ? untilVisible() : 0; }

  RecordingWindow* main = nullptr;
  bool maximiseInSetUp = false;
  int idleCalls = 0;
  std::function<bool()> onIdle;
  std::function<bool()> hasWork;
  std::function<long()> untilVisible;

 private:
  inline static int argc_ = 1;
  inline static char name_[] = "test";
  inline static char* argv_[] = {name_, nullptr};
  std::vector<std::string>& log_;
};

class PumpTest : public ::testing::Test {
 protected:
  std::vector<std::string> log;
  PumpApplication app{log};
};

TEST_F(PumpTest, PostedMessageIsDispatchedBeforeTheNextIdlePass) {
  app.InitInstance();
  int posts = 0;
  app.onIdle = [&] {
    if (posts++ < 2) app.PostMessage(*app.main, kTick);
    return true;
  };
  log.clear();
  const long dispatched = app.RunPasses(4);
  const std::string tick = "main:message:" + std::to_string(kTick);
  const std::vector<std::string> expected = {"idle", tick, "idle", tick, "idle", "idle"};
  EXPECT_EQ(log, expected);
  EXPECT_EQ(dispatched, 2);
  EXPECT_EQ(app.idleCalls, 4);
  EXPECT_EQ(app.IdlePassesRun(), 4);
}

TEST_F(PumpTest, MessagesKeepTheirOrderAndGoToTheirWindow) {
  app.InitInstance();
  RecordingWindow other(nullptr, "other", log);
  log.clear();
  app.PostMessage(*app.main, kTick);
  app.PostMessage(other, kOther);
  app.PostMessage(*app.main, kOther);
  app.ProcessPending();
  const std::vector<std::string> expected = {"main:message:" + std::to_string(kTick),
                                             "other:message:" + std::to_string(kOther),
                                             "main:message:" + std::to_string(kOther)};
  EXPECT_EQ(log, expected);
  EXPECT_EQ(app.idleCalls, 0) << "ProcessPending runs no idle pass";
}

TEST_F(PumpTest, EveryIdlePassCountsWhateverTheHookAnswers) {
  app.InitInstance();
  app.onIdle = [] { return false; };
  EXPECT_EQ(app.RunPasses(1000), 0);
  EXPECT_EQ(app.idleCalls, 1000);
  EXPECT_EQ(app.RunPasses(0), 0);
  EXPECT_EQ(app.IdlePassesRun(), 1000);
}

TEST_F(PumpTest, MessagesOfADestroyedWindowAreDropped) {
  app.InitInstance();
  {
    RecordingWindow gone(nullptr, "gone", log);
    gone.Create();
    app.PostMessage(gone, kTick);
    gone.Destroy();
    app.PostMessage(*app.main, kOther);
  }
  log.clear();
  app.ProcessPending();
  EXPECT_EQ(log, std::vector<std::string>{"main:message:" + std::to_string(kOther)});
}

TEST_F(PumpTest, QuitMessageEndsRunWithItsCode) {
  app.onIdle = [&] {
    if (app.idleCalls == 50) app.PostQuitMessage(7);
    return true;
  };
  EXPECT_EQ(app.Run(), 7);
  EXPECT_TRUE(app.QuitPosted());
  EXPECT_EQ(app.ExitCode(), 7);
  EXPECT_EQ(app.idleCalls, 50) << "no idle pass after the quit";
  EXPECT_TRUE(app.main->IsVisible()) << "the standard set-up shows the window";
}

TEST_F(PumpTest, PumpThatWaitsStillAnswersEvents) {
  // The hook lets the pump wait; an event must still reach the program, and the quit end it.
  app.onIdle = [] { return false; };
  QTimer::singleShot(10, [&] { app.PostMessage(*app.main, kTick); });
  QTimer::singleShot(30, [&] { app.PostQuitMessage(3); });
  EXPECT_EQ(app.Run(), 3);
  EXPECT_NE(std::find(log.begin(), log.end(), "main:message:" + std::to_string(kTick)), log.end());
  EXPECT_GE(app.idleCalls, 1);
}

// The times the pump has gone to sleep since the counter was made, as the pump counts
// them: the wake-ups that cost power. The kernel's count of this thread's voluntary
// switches would say the same on a quiet machine, but a loaded one adds switches the pump
// never chose (a lock a worker thread holds, a page brought in), so the tests go by the
// pump's own decisions.
class WakeUpCounter {
 public:
  explicit WakeUpCounter(const platform::Application& app) : app_(app), start_(app.PumpSleeps()) {}
  long WakeUps() const { return app_.PumpSleeps() - start_; }

 private:
  const platform::Application& app_;
  long start_;
};

TEST_F(PumpTest, HookWithoutWorkRunsNoPassAndSleepsUntilAnEvent) {
  app.hasWork = [] { return false; };
  app.onIdle = [] { return true; };
  app.InitInstance();
  app.ProcessPending();
  // Two events 300 ms apart; in between nothing may wake the pump (a polling pump would
  // wake every few tens of milliseconds).
  std::optional<WakeUpCounter> counter;
  long wakeUpsBetween = -1;
  QTimer::singleShot(50, [&] { counter.emplace(app); });
  QTimer::singleShot(350, [&] {
    wakeUpsBetween = counter->WakeUps();
    app.PostQuitMessage(4);
  });
  EXPECT_EQ(app.Run(), 4);
  EXPECT_EQ(app.idleCalls, 0);
  EXPECT_LE(wakeUpsBetween, 2) << "only the second timer's own wake-up, and a spare";
}

TEST_F(PumpTest, HookThatGetsWorkFromAnEventStartsPassing) {
  bool work = false;
  app.hasWork = [&] { return work; };
  app.onIdle = [&] {
    if (app.idleCalls == 100) app.PostQuitMessage(0);
    return true;
  };
  QTimer::singleShot(20, [&] { work = true; });
  EXPECT_EQ(app.Run(), 0);
  EXPECT_EQ(app.idleCalls, 100);
}

// A hook that shows something on every 1000th pass and on the pass after it, as the
// animation draws its frames in pairs: the pump wakes about once for each pair and runs
// every pass, in order, in one go.
// On a machine too slow for the rate every pass is already due when the one before ends;
// the pump must still come back to the window system's events between frames, or the
// program stops answering (Alt+X, Pause) for as long as the animation runs.
TEST_F(PumpTest, PumpTooSlowForItsPassesStillAnswersEvents) {
  long passes = 0;
  app.untilVisible = [] { return 1L; };  // every pass shows a frame
  app.onIdle = [&] {
    // Each pass takes far longer than the pass's own share of time.
    const auto until = std::chrono::steady_clock::now() + std::chrono::microseconds(300);
    while (std::chrono::steady_clock::now() < until) {
    }
    // A pump that never looks at events again ends here, with the wrong code.
    if (++passes == 20000) app.PostQuitMessage(99);
    return true;
  };
  QTimer::singleShot(30, [&] { app.PostQuitMessage(4); });
  EXPECT_EQ(app.Run(), 4) << "the timer's event was not handled during " << passes << " passes";
}

TEST_F(PumpTest, PassesUpToAVisibleOneRunInOneGoAfterOneWakeUp) {
  constexpr long kCycle = 1002;  // about 16 ms
  constexpr long kCycles = 15;
  long count = 0;  // passes run, as the hook counts them
  std::vector<long> wakeUpAtPass;
  std::optional<WakeUpCounter> counter;
  app.untilVisible = [&] {
    const long inCycle = count % kCycle;  // the pass numbers 1000 and 1001 show
    if (inCycle < 1000) return 1000 - inCycle;
    if (inCycle == 1000) return 1L;
    return kCycle - inCycle + 1000;
  };
  app.onIdle = [&] {
    const long inCycle = count++ % kCycle;
    if (!counter) counter.emplace(app);
    if (inCycle == 1000 || inCycle == 1001) wakeUpAtPass.push_back(counter->WakeUps());
    if (count == kCycle * kCycles) app.PostQuitMessage(0);
    return true;
  };
  app.Run();
  ASSERT_EQ(app.idleCalls, kCycle * kCycles) << "every pass ran";
  ASSERT_EQ(wakeUpAtPass.size(), 2u * kCycles);
  for (std::size_t k = 0; k < wakeUpAtPass.size(); k += 2) {
    EXPECT_EQ(wakeUpAtPass[k], wakeUpAtPass[k + 1]) << "the pair in one go, cycle " << k / 2;
  }
  // About one wake-up a pair: with a batch every few milliseconds there would be four.
  EXPECT_LE(counter->WakeUps(), kCycles + 3);
}

TEST_F(PumpTest, QuitFromAPostedMessageStopsThePump) {
  app.InitInstance();
  app.main->onMessage = [&](unsigned) { app.PostQuitMessage(0); };
  app.PostMessage(*app.main, kTick);
  app.PostMessage(*app.main, kOther);
  app.RunPasses(10);
  EXPECT_TRUE(app.QuitPosted());
  EXPECT_EQ(app.idleCalls, 0);
  EXPECT_EQ(log.back(), "main:message:" + std::to_string(kTick));
}

TEST_F(PumpTest, StandardSetUpDoesNotUndoAWindowTheSetUpShowed) {
  app.maximiseInSetUp = true;
  app.InitInstance();
  EXPECT_TRUE(app.main->IsVisible());
  EXPECT_TRUE(window_test::FrameOf(*app.main)->windowState() & Qt::WindowMaximized);
}

TEST_F(PumpTest, ModalBoxDispatchesQueuedMessagesAndRepaintsTheOwner) {
  BindMessageBox(nullptr);  // the standard box
  app.InitInstance();
  app.ProcessPending();
  app.PostMessage(*app.main, kTick);
  app.main->InvalidateRect(false);
  const int paintsBefore = app.main->paints;
  bool handledInBox = false;
  int paintsInBox = 0;
  window_test::WhenModal([&](QWidget& box) {
    // Give the box's loop a moment to deliver what was queued before it opened.
    QTimer::singleShot(20, &box, [&, target = &box] {
      handledInBox =
          std::find(log.begin(), log.end(), "main:message:" + std::to_string(kTick)) != log.end();
      paintsInBox = app.main->paints;
      static_cast<QMessageBox*>(target)->button(QMessageBox::Ok)->click();
    });
  });
  EXPECT_EQ(MessageBox(app.main, "Text", "Caption", MB_OK), IDOK);
  EXPECT_TRUE(handledInBox);
  EXPECT_GT(paintsInBox, paintsBefore);
  EXPECT_EQ(app.idleCalls, 0) << "modal loops run no idle pass";
}

}  // namespace
