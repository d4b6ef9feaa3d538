// Ending the program: Exit on the menu, x typed with Alt, and closing the window all end
// the pump with exit code 0 after quitting both help books, opened or not.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>

#include "platform/Menu.h"
#include "resources/CommandIds.h"
#include "shell/LabApplication.h"
#include "tests/common/LabFixture.h"

using namespace platform;

namespace {

class ProgramEnd : public LabFixture {
 protected:
  ProgramEnd() { createInSetUp = false; }

  // Runs the real application object and, once its window is up, does `action`.
  int RunAndThen(std::function<void(LabApplication&)> action) {
    static int argc = 1;
    static char name[] = "molvap";
    static char* argv[] = {name, nullptr};
    LabApplication application(argc, argv, *settings);
    // Timers that live no longer than the application they act on.
    QTimer act;
    act.setSingleShot(true);
    QObject::connect(&act, &QTimer::timeout, [&] {
      ASSERT_NE(application.MainWindow(), nullptr);
      action(application);
    });
    act.start(20);
    // A safety net: a pump that never ends would hang the suite.
    QTimer safety;
    safety.setSingleShot(true);
    QObject::connect(&safety, &QTimer::timeout, [&] { application.PostQuitMessage(99); });
    safety.start(10000);
    return application.Run();
  }

  void ExpectBothBooksQuit() const {
    ASSERT_EQ(helpCalls.size(), 2u);
    EXPECT_EQ(helpCalls[0].file, "WINHELP.HLP");
    EXPECT_EQ(helpCalls[0].command, HELP_QUIT);
    EXPECT_EQ(helpCalls[0].data, 0u);
    EXPECT_EQ(helpCalls[1].file, "molvap.HLP");
    EXPECT_EQ(helpCalls[1].command, HELP_QUIT);
  }
};

TEST_F(ProgramEnd, ExitOnTheMenu) {
  const int code =
      RunAndThen([](LabApplication& app) { app.MainWindow()->GetMenu()->Choose(CM_EXIT); });
  EXPECT_EQ(code, 0);
  ExpectBothBooksQuit();
}

TEST_F(ProgramEnd, AltXTypedInTheWindow) {
  const int code = RunAndThen([](LabApplication&) {
    QWidget* top =
        QApplication::topLevelWidgets().isEmpty() ? nullptr : QApplication::activeWindow();
    if (!top) {
      for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && widget->windowTitle() == "Molvap") top = widget;
      }
    }
    ASSERT_NE(top, nullptr);
    // The window's accelerators answer only while it is the active window, which a slow
    // (sanitized) build may not have made it yet when this runs.
    top->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(top));
    QTest::keyClick(top, Qt::Key_X, Qt::AltModifier);
  });
  EXPECT_EQ(code, 0);
  ExpectBothBooksQuit();
}

TEST_F(ProgramEnd, ClosingTheWindow) {
  const int code = RunAndThen([](LabApplication& app) { app.MainWindow()->CloseWindow(); });
  EXPECT_EQ(code, 0);
  ExpectBothBooksQuit();
}

TEST_F(ProgramEnd, HelpOpenedBeforeExitIsQuitToo) {
  const int code = RunAndThen([](LabApplication& app) {
    app.MainWindow()->OnCommand(CM_HELP_INDEX);
    app.MainWindow()->OnCommand(CM_USING_HELP);
    app.MainWindow()->OnCommand(CM_EXIT);
  });
  EXPECT_EQ(code, 0);
  ASSERT_EQ(helpCalls.size(), 4u);
  EXPECT_EQ(helpCalls[0].file, "molvap.HLP");
  EXPECT_EQ(helpCalls[0].command, HELP_INDEX);
  EXPECT_EQ(helpCalls[0].data, 400u);
  EXPECT_EQ(helpCalls[1].file, "WINHELP.HLP");
  EXPECT_EQ(helpCalls[1].command, HELP_INDEX);
  EXPECT_EQ(helpCalls[1].data, 0u);
  EXPECT_EQ(helpCalls[2].command, HELP_QUIT);
  EXPECT_EQ(helpCalls[3].command, HELP_QUIT);
}

// The idle hook posts one frame message per empty-queue pass while the animation runs,
// and nothing while it is stopped; it always asks to be called again.
TEST_F(ProgramEnd, IdleHookPostsOnlyWhileRunning) {
  static int argc = 1;
  static char name[] = "molvap";
  static char* argv[] = {name, nullptr};
  LabApplication application(argc, argv, *settings);
  application.InitInstance();
  ASSERT_NE(application.MainWindow(), nullptr);
  Running = false;
  EXPECT_EQ(application.RunPasses(100), 0);
  Running = true;
  const long dispatched = application.RunPasses(100);
  EXPECT_GE(dispatched, 99);
  EXPECT_LE(dispatched, 100);
  Running = false;
  EXPECT_TRUE(application.IdleAction());
  application.MainWindow()->Destroy();
}

// The pump is told that the hook has work only while the animation runs, and how many
// passes remain until the one whose message draws the next frame.
TEST_F(ProgramEnd, IdleHookTellsThePumpWhenAFrameIsDue) {
  static int argc = 1;
  static char name[] = "molvap";
  static char* argv[] = {name, nullptr};
  LabApplication application(argc, argv, *settings);
  application.InitInstance();
  auto& window = static_cast<LabWindow&>(*application.MainWindow());
  window.RateWin->Rate = 1;
  window.lab.IdleCount = 0;
  Running = false;
  EXPECT_FALSE(application.IdleHasWork());
  EXPECT_EQ(application.IdlePassesUntilVisible(), 0);
  Running = true;
  EXPECT_TRUE(application.IdleHasWork());
  EXPECT_EQ(application.IdlePassesUntilVisible(), 100);
  application.RunPasses(99);
  application.ProcessPending();
  EXPECT_EQ(window.lab.IdleCount, 99);
  EXPECT_EQ(application.IdlePassesUntilVisible(), 1);
  application.RunPasses(1);
  application.ProcessPending();
  EXPECT_EQ(window.lab.IdleCount, 100) << "the frame";
  EXPECT_EQ(application.IdlePassesUntilVisible(), 1) << "the second of the pair";
  Running = false;
  application.MainWindow()->Destroy();
}

}  // namespace
