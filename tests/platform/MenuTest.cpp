// Menus built from templates, their item states, and the accelerator table.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTest>
#include <functional>
#include <vector>

#include "platform/Application.h"
#include "platform/Dialogs.h"
#include "platform/Menu.h"
#include "platform/Resources.h"
#include "platform/qt/WindowMenu.h"
#include "tests/platform/WindowTestSupport.h"

using namespace platform;
using window_test::FrameOf;
using window_test::RecordingWindow;

namespace {

constexpr int kExit = 24340, kStart = 401, kPause = 402, kManual = 501, kAutomatic = 502;

// MENU_TEST puts a File pop-up holding Exit, two commands (Start and Pause) directly on the bar,
// and a Mode pop-up holding Manual and Automatic. Entries with id 0 are pop-ups whose third field
// lists their items; the fourth field, empty here, is the shortcut text an item shows.
void RegisterTestMenu() {
  RegisterMenu(
      "MENU_TEST",
      {{"&File", 0, {{"E&xit", kExit, {}, {}}}, {}},
       {"&Start", kStart, {}, {}},
       {"&Pause", kPause, {}, {}},
       {"&Mode", 0, {{"&Manual", kManual, {}, {}}, {"&Automatic", kAutomatic, {}, {}}}, {}}});
}

// Each test gets the menu registered and attached to a RecordingWindow that is not yet created;
// tests call Create when they need the frame and its bar.
class MenuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterTestMenu();
    // The name is given in another case than the one registered, so this passes only if the lookup
    // ignores case.
    ASSERT_TRUE(window.SetMenu("Menu_Test"));
  }
  // Reaches the Qt action behind a command id through the window's menu; this works only while
  // GetMenu returns a WindowMenu.
  QAction* Action(int id) { return static_cast<WindowMenu*>(window.GetMenu())->ActionFor(id); }

  std::vector<std::string> log;
  // log is declared before window so that it already exists when the window's constructor is given
  // it.
  RecordingWindow window{nullptr, "main", log};
};

TEST_F(MenuTest, TemplateBecomesPopupsAndCommandsOnTheBar) {
  // The unknown name fails, and the bar below still has the four entries of MENU_TEST, so the
  // earlier menu stays.
  EXPECT_FALSE(window.SetMenu("NO_SUCH_MENU"));
  window.Create();
  const QList<QAction*> onBar = FrameOf(window)->menuBar()->actions();
  ASSERT_EQ(onBar.size(), 4);
  EXPECT_EQ(onBar[0]->text(), "&File");
  EXPECT_NE(onBar[0]->menu(), nullptr);
  // Commands on the bar are actions of the bar itself, not pop-ups.
  EXPECT_EQ(onBar[1], Action(kStart));
  EXPECT_EQ(onBar[1]->menu(), nullptr);
  EXPECT_EQ(onBar[3]->menu()->actions().at(1), Action(kAutomatic));
  EXPECT_EQ(window.GetMenu()->ItemText(kExit), "E&xit");
  // An id that is not in the menu reads back as empty text.
  EXPECT_EQ(window.GetMenu()->ItemText(999), "");

  // A bar action and a pop-up action each send their own id to the window as a command, in the
  // order they were triggered.
  Action(kStart)->trigger();
  onBar[0]->menu()->actions().at(0)->trigger();
  EXPECT_EQ(window.commands, (std::vector<int>{kStart, kExit}));
}

TEST_F(MenuTest, PopupItemShowsItsShortcutKeyWithoutBindingIt) {
  constexpr int kRecord = 601, kClear = 602;
  RegisterMenu(
      "MENU_KEYS",
      {{"&Data", 0, {{"&Record State", kRecord, {}, "R"}, {"&Clear", kClear, {}, {}}}, {}}});
  ASSERT_TRUE(window.SetMenu("Menu_Keys"));
  window.Create();
  // After a tab the menu draws the key in its own column, at the item's end.
  EXPECT_EQ(Action(kRecord)->text(), "&Record State\tR");
  EXPECT_EQ(Action(kClear)->text(), "&Clear");
  // The accelerator table binds the key: a shortcut on the action too would fire twice.
  EXPECT_TRUE(Action(kRecord)->shortcut().isEmpty());
  // What the program reads back is the item's own text.
  EXPECT_EQ(window.GetMenu()->ItemText(kRecord), "&Record State");

  Action(kRecord)->trigger();
  EXPECT_EQ(window.commands, std::vector<int>{kRecord});
}

TEST_F(MenuTest, EnableAndCheckReturnThePreviousStates) {
  Menu& menu = *window.GetMenu();
  // Each call returns the state from before it. MF_GRAYED and MF_DISABLED are told apart, and when
  // both are given EnableState later reads MF_GRAYED.
  EXPECT_EQ(menu.EnableMenuItem(kPause, MF_GRAYED), static_cast<int>(MF_ENABLED));
  EXPECT_EQ(menu.EnableMenuItem(kPause, MF_DISABLED), static_cast<int>(MF_GRAYED));
  EXPECT_EQ(menu.EnableMenuItem(kPause, MF_ENABLED), static_cast<int>(MF_DISABLED));
  EXPECT_EQ(menu.EnableMenuItem(kPause, MF_GRAYED | MF_DISABLED), static_cast<int>(MF_ENABLED));
  EXPECT_EQ(menu.EnableState(kPause), static_cast<int>(MF_GRAYED));
  EXPECT_EQ(menu.CheckMenuItem(kManual, MF_CHECKED), static_cast<int>(MF_UNCHECKED));
  EXPECT_EQ(menu.CheckMenuItem(kManual, MF_CHECKED), static_cast<int>(MF_CHECKED));
  EXPECT_TRUE(menu.IsChecked(kManual));
  // An id the menu does not have gives -1 from EnableMenuItem, CheckMenuItem and EnableState
  // alike.
  EXPECT_EQ(menu.EnableMenuItem(12345, MF_GRAYED), -1);
  EXPECT_EQ(menu.CheckMenuItem(12345, MF_CHECKED), -1);
  EXPECT_EQ(menu.EnableState(12345), -1);
}

TEST_F(MenuTest, GrayedAndDisabledItemsDoNothingAndKeepTheirCheck) {
  // Set before the window exists, as a constructor does.
  window.EnableMenuItem(kPause, MF_GRAYED);
  // Manual ends up both checked and disabled, which shows that a disabled item keeps its check.
  window.CheckMenuItem(kManual, MF_CHECKED);
  window.EnableMenuItem(kManual, MF_DISABLED);
  window.Create();

  EXPECT_FALSE(Action(kPause)->isEnabled()) << "grayed: drawn disabled";
  EXPECT_TRUE(Action(kManual)->isEnabled()) << "disabled: drawn normally";
  EXPECT_TRUE(Action(kManual)->isChecked());
  EXPECT_TRUE(Action(kStart)->isEnabled());
  EXPECT_FALSE(Action(kAutomatic)->isCheckable()) << "no empty box beside unchecked items";

  // Choose picks an item the way the program would; for a grayed or a disabled item it sends
  // nothing.
  window.GetMenu()->Choose(kPause);
  window.GetMenu()->Choose(kManual);
  Action(kManual)->trigger();  // a click: Qt would uncheck it
  EXPECT_TRUE(window.commands.empty());
  EXPECT_TRUE(Action(kManual)->isChecked());
  EXPECT_TRUE(window.GetMenu()->IsChecked(kManual));

  // Enabled again and checked: chosen, it is sent, and the check is the program's to change.
  window.EnableMenuItem(kManual, MF_ENABLED);
  // Once Manual is enabled again, triggering it sends the command, and its check stays as it was
  // instead of being toggled by Qt.
  Action(kManual)->trigger();
  EXPECT_EQ(window.commands, std::vector<int>{kManual});
  EXPECT_TRUE(Action(kManual)->isChecked());
  window.CheckMenuItem(kManual, MF_UNCHECKED);
  EXPECT_FALSE(Action(kManual)->isChecked());
  window.DrawMenuBar();
}

TEST_F(MenuTest, HandlerSeesTheStatesItSetsItself) {
  // The handler runs inside the first trigger and disables the item. The second trigger then sends
  // nothing, and the check the handler set survives both triggers.
  window.onCommand = [&](int id) {
    if (id == kAutomatic) {
      window.CheckMenuItem(kAutomatic, MF_CHECKED);
      window.EnableMenuItem(kAutomatic, MF_DISABLED);
    }
  };
  window.Create();
  Action(kAutomatic)->trigger();
  EXPECT_TRUE(Action(kAutomatic)->isChecked());
  Action(kAutomatic)->trigger();
  EXPECT_EQ(window.commands, std::vector<int>{kAutomatic});
  EXPECT_TRUE(Action(kAutomatic)->isChecked());
}

// --- how the bar shows item states ----------------------------------------------------------

// The pixels of one action on the bar, as the bar draws it now.
QImage BarPicture(QMenuBar& bar, QAction* action) {
  // grab paints the bar as it is right now, clipped to the action's rectangle, so two pictures
  // differ only when the drawn look of the item has changed.
  return bar.grab(bar.actionGeometry(action)).toImage();
}

TEST_F(MenuTest, BarItemsTakeTheirNewLookOnlyWhenTheBarIsRedrawn) {
  window.Create();
  window.ShowWindow(SW_SHOWNORMAL);
  QMenuBar& bar = *FrameOf(window)->menuBar();
  Menu& menu = *window.GetMenu();
  QAction* start = Action(kStart);
  // Taken while Start is enabled and drawn that way; the later pictures are compared with it.
  const QImage enabledLook = BarPicture(bar, start);

  // The state changes at once, but DrawnEnableState and the Qt action keep the last drawn look
  // until DrawMenuBar.
  window.EnableMenuItem(kStart, MF_GRAYED);
  EXPECT_EQ(menu.EnableState(kStart), static_cast<int>(MF_GRAYED));
  EXPECT_EQ(menu.DrawnEnableState(kStart), static_cast<int>(MF_ENABLED));
  EXPECT_TRUE(start->isEnabled());
  EXPECT_EQ(BarPicture(bar, start), enabledLook) << "the bar was not redrawn yet";

  // The state holds already: neither a click, nor the keyboard, nor Choose sends it.
  QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.actionGeometry(start).center());
  // Alt+S is the mnemonic of &Start on the bar.
  QTest::keyClick(FrameOf(window), Qt::Key_S, Qt::AltModifier);
  menu.Choose(kStart);
  start->trigger();
  EXPECT_TRUE(window.commands.empty());
  EXPECT_EQ(menu.DrawnEnableState(kStart), static_cast<int>(MF_ENABLED))
      << "choosing the item does not redraw the bar";

  // DrawMenuBar brings the drawn state and the action up to the present state.
  window.DrawMenuBar();
  EXPECT_EQ(menu.DrawnEnableState(kStart), static_cast<int>(MF_GRAYED));
  EXPECT_FALSE(start->isEnabled());
  EXPECT_NE(BarPicture(bar, start), enabledLook);

  // Back: enabled at once, and sent when chosen even while it still looks gray.
  window.EnableMenuItem(kStart, MF_ENABLED);
  // Enabling takes effect for Choose at once, while the action stays disabled until the next
  // redraw.
  EXPECT_FALSE(start->isEnabled());
  menu.Choose(kStart);
  EXPECT_EQ(window.commands, std::vector<int>{kStart});
  window.DrawMenuBar();
  EXPECT_TRUE(start->isEnabled());
  EXPECT_EQ(BarPicture(bar, start), enabledLook);
  // With the action enabled again, a real mouse click goes through Qt and reaches the window as a
  // command.
  QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.actionGeometry(start).center());
  EXPECT_EQ(window.commands, (std::vector<int>{kStart, kStart})) << "a real click reaches it";
}

TEST_F(MenuTest, RedrawPaintsTheBarOnlyWhenAnItemOnItLooksDifferent) {
  window.Create();
  window.ShowWindow(SW_SHOWNORMAL);
  QMenuBar& bar = *FrameOf(window)->menuBar();
  // The test waits for the frame to be shown and lets pending events run, so that only paints
  // caused by DrawMenuBar are counted.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(FrameOf(window)));
  QCoreApplication::processEvents();
  window_test::PaintRecorder counter(&bar);

  struct Case {
    const char* what;
    std::function<void()> change;
    bool painted;
  };
  // The cases run in order on one window, each starting from the state the one before left. Pause
  // is grayed in the third case and grayed again in the fourth, so a paint follows only a change
  // in how an item on the bar looks. Changes to pop-up items, and a change undone before the
  // redraw, cause none.
  const std::vector<Case> cases = {
      {"nothing changed", [] {}, false},
      {"a pop-up item only", [&] { window.CheckMenuItem(kManual, MF_CHECKED); }, false},
      {"an item on the bar", [&] { window.EnableMenuItem(kPause, MF_GRAYED); }, true},
      {"the same state again", [&] { window.EnableMenuItem(kPause, MF_GRAYED); }, false},
      {"changed and changed back",
       [&] {
         window.EnableMenuItem(kStart, MF_GRAYED);
         window.EnableMenuItem(kStart, MF_ENABLED);
       },
       false},
      {"back to enabled", [&] { window.EnableMenuItem(kPause, MF_ENABLED); }, true},
  };
  for (const Case& c : cases) {
    c.change();
    // The recorded regions are cleared before each redraw so that Paints counts only what this
    // case caused.
    counter.regions.clear();
    window.DrawMenuBar();
    QCoreApplication::processEvents();
    EXPECT_EQ(counter.Paints() > 0, c.painted) << c.what;
  }
}

TEST_F(MenuTest, PopupItemsAndANewBarAlwaysShowThePresentState) {
  window.Create();
  window.EnableMenuItem(kAutomatic, MF_GRAYED);
  window.CheckMenuItem(kManual, MF_CHECKED);
  window.EnableMenuItem(kPause, MF_GRAYED);
  window.CheckMenuItem(kPause, MF_CHECKED);
  // A pop-up is drawn when it opens: its items look as they are without a redraw.
  EXPECT_FALSE(Action(kAutomatic)->isEnabled());
  EXPECT_TRUE(Action(kManual)->isChecked());
  // A pop-up item's drawn state follows its present state without any call to DrawMenuBar.
  EXPECT_EQ(window.GetMenu()->DrawnEnableState(kAutomatic), static_cast<int>(MF_GRAYED));
  // The bar's own item keeps its old look, check mark included.
  EXPECT_TRUE(Action(kPause)->isEnabled());
  EXPECT_FALSE(Action(kPause)->isChecked());
  EXPECT_FALSE(window.GetMenu()->IsDrawnChecked(kPause));
  // Pause is grayed but still drawn enabled, and checked but drawn unchecked; the trigger sends
  // nothing because the present state is grayed.
  Action(kPause)->trigger();
  EXPECT_FALSE(Action(kPause)->isChecked()) << "the trigger puts back the drawn check";
  EXPECT_TRUE(window.commands.empty());

  // A window made again draws a new bar, in the present states.
  window.Destroy();
  // Create after Destroy builds the bar from the present states, so no DrawMenuBar is needed.
  window.Create();
  EXPECT_FALSE(Action(kPause)->isEnabled());
  EXPECT_TRUE(Action(kPause)->isChecked());
  EXPECT_TRUE(window.GetMenu()->IsDrawnChecked(kPause));
}

// --- accelerators and mnemonics --------------------------------------------------------------

class TestApplication : public Application {
 public:
  TestApplication(std::vector<std::string>& log)
      : Application("MenuTest", argc_, argv_), log_(log) {}
  // Builds the main window with the test menu and keeps a raw pointer to it in main before
  // SetMainWindow takes ownership.
  void InitMainWindow() override {
    auto window = std::make_unique<RecordingWindow>(nullptr, "main", log_);
    window->SetMenu("Menu_Test");
    main = window.get();
    SetMainWindow(std::move(window));
  }
  RecordingWindow* main = nullptr;

 private:
  // Static storage for the argument count and vector passed to Application; argv_ ends with a null
  // entry, as the argv given to main does.
  inline static int argc_ = 1;
  inline static char name_[] = "test";
  inline static char* argv_[] = {name_, nullptr};
  // Refers to the fixture's log, which is declared before app and so outlives it.
  std::vector<std::string>& log_;
};

class AcceleratorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterTestMenu();
    // InitInstance creates the main window through InitMainWindow and, as the first accelerator
    // test checks, shows it; main is set by the time it returns.
    app.InitInstance();
    // The table is passed by address; tests that add entries to it later call SetAccelerators
    // again.
    app.SetAccelerators(&table);
    ASSERT_NE(app.main, nullptr);
    QWidget* frame = FrameOf(*app.main);
    // Key clicks go to the active window, so the frame is activated and waited for before any test
    // sends keys.
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
  }
  void TearDown() override { app.SetMainWindow(nullptr); }

  std::vector<std::string> log;
  TestApplication app{log};
  // The true flag makes this entry fire only with Alt, as AltXReachesTheMainWindowAsACommand
  // shows.
  AcceleratorTable table{{'x', true, kExit}};
};

TEST_F(AcceleratorTest, AltXReachesTheMainWindowAsACommand) {
  EXPECT_TRUE(app.main->IsVisible()) << "shown by the standard instance set-up";
  QTest::keyClick(FrameOf(*app.main), Qt::Key_X, Qt::AltModifier);
  EXPECT_EQ(app.main->commands, std::vector<int>{kExit});
  // Plain X does not match, because the entry asks for Alt.
  QTest::keyClick(FrameOf(*app.main), Qt::Key_X);
  EXPECT_EQ(app.main->commands.size(), 1u) << "x without Alt is just a key";

  // Graying the menu item also blocks its accelerator.
  app.main->EnableMenuItem(kExit, MF_GRAYED);
  QTest::keyClick(FrameOf(*app.main), Qt::Key_X, Qt::AltModifier);
  EXPECT_EQ(app.main->commands.size(), 1u) << "not for a grayed item";
}

TEST_F(AcceleratorTest, PlainKeyWorksAloneOrWithShiftInTheMainAndOwnedWindows) {
  // A window owned by main, created before the table is set again, so that it takes the keys as
  // well.
  RecordingWindow owned(app.main, "owned", log);
  owned.Create();
  owned.ShowWindow(SW_SHOWNORMAL);
  table.push_back({'r', false, kPause});
  // The windows the main window owns when the table is set take the keys too.
  app.SetAccelerators(&table);
  struct Case {
    const char* how;
    Qt::KeyboardModifiers modifiers;
    bool gives;
  };
  // A plain entry matches the key alone or with Shift; Ctrl or Alt in any combination stops it.
  const Case cases[] = {{"alone", Qt::NoModifier, true},
                        {"with Shift", Qt::ShiftModifier, true},
                        {"with Ctrl", Qt::ControlModifier, false},
                        {"with Alt", Qt::AltModifier, false},
                        {"with Ctrl+Shift", Qt::ControlModifier | Qt::ShiftModifier, false}};
  // The same keys are tried first with the main window active, then with the owned window active.
  for (RecordingWindow* target : {app.main, &owned}) {
    QWidget* frame = FrameOf(*target);
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
    for (const Case& c : cases) {
      SCOPED_TRACE(target->Title() + " " + c.how);
      // Cleared before each key so that only that key's effect is compared.
      app.main->commands.clear();
      QTest::keyClick(frame, Qt::Key_R, c.modifiers);
      EXPECT_EQ(app.main->commands, c.gives ? std::vector<int>{kPause} : std::vector<int>{});
    }
  }
  EXPECT_TRUE(owned.commands.empty()) << "the command goes to the main window";
}

TEST_F(AcceleratorTest, PlainKeyIsTheMenusOrTheBoxsWhileOneIsOpen) {
  table.push_back({'r', false, kPause});
  app.SetAccelerators(&table);
  // An open pop-up takes the keys: R there would be its mnemonic, not the accelerator.
  QMenu* file = FrameOf(*app.main)->menuBar()->actions().at(0)->menu();
  // The File pop-up is opened directly at the frame's corner, and the test waits for it to show
  // before typing into it.
  file->popup(FrameOf(*app.main)->mapToGlobal(QPoint(0, 0)));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(file));
  // The key goes to the open pop-up, so the accelerator does not fire.
  QTest::keyClick(file, Qt::Key_R);
  file->close();
  EXPECT_TRUE(app.main->commands.empty());

  // The callback is given the modal message box; R is sent to it, and Ok then closes it so that
  // MessageBox returns.
  window_test::WhenModal([](QWidget& box) {
    QTest::keyClick(&box, Qt::Key_R);
    static_cast<QMessageBox&>(box).button(QMessageBox::Ok)->click();
  });
  MessageBox(app.main, "Wait.", "Box", MB_OK);
  EXPECT_TRUE(app.main->commands.empty());

  // After the box closes, the frame is activated again so that the next key reaches it.
  FrameOf(*app.main)->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(FrameOf(*app.main)));
  QTest::keyClick(FrameOf(*app.main), Qt::Key_R);
  EXPECT_EQ(app.main->commands, std::vector<int>{kPause}) << "and works again after";
}

TEST_F(AcceleratorTest, AltAndTheMnemonicChooseACommandOnTheBar) {
  // Alt+S matches the mnemonic of &Start, a command placed directly on the bar, so it is sent
  // without any pop-up opening.
  QTest::keyClick(FrameOf(*app.main), Qt::Key_S, Qt::AltModifier);
  EXPECT_EQ(app.main->commands, std::vector<int>{kStart});
}

}  // namespace
