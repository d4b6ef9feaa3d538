// The standard help engine: one viewer window per help file, opened at its contents and
// closed by HELP_QUIT.
#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>
#include <string>

#include "platform/Dialogs.h"
#include "platform/Resources.h"
#include "platform/Types.h"

using namespace platform;

namespace {

// A book long enough to scroll: the contents at the top, its target far below.
std::string Book() {
  // The contents heading and its one link come first, so the viewer opens with the vertical scroll
  // bar at zero and the link's target lies somewhere below.
  std::string html =
      "<html><head><title>Test Book</title></head><body>"
      "<h1>Contents</h1><p><a href=\"#far\">Far away</a></p>";
  // Two hundred paragraphs push the anchor far enough down that jumping to it moves the scroll bar
  // above zero, which LinksBackForwardAndEscape relies on.
  for (int i = 0; i < 200; ++i) html += "<p>Filler paragraph " + std::to_string(i) + ".</p>";
  return html + "<h2><a name=\"far\"></a>Far</h2><p>The end.</p></body></html>";
}

// Returns the visible top-level window with this title, or null when there is none; hidden windows
// are skipped, and a second visible match fails the test.
QWidget* HelpWindowTitled(const QString& title) {
  QWidget* found = nullptr;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (widget->isVisible() && widget->windowTitle() == title) {
      EXPECT_EQ(found, nullptr) << "one window per book";
      found = widget;
    }
  }
  return found;
}

class HelpTest : public ::testing::Test {
 protected:
  // Each test starts with BindHelp(nullptr) and the book registered under test.HLP.
  void SetUp() override {
    BindHelp(nullptr);
    RegisterHelpBook("test.HLP", Book());
  }
  // Quits both books the tests use, whether they were opened or not, then flushes deferred deletes
  // so no viewer from one test is still among the top-level widgets in the next.
  void TearDown() override {
    WinHelp(nullptr, "test.HLP", HELP_QUIT, 0);
    WinHelp(nullptr, "missing.HLP", HELP_QUIT, 0);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
};

TEST_F(HelpTest, IndexOpensTheBookOnceAndQuitClosesIt) {
  EXPECT_FALSE(HelpWindowOpen("test.HLP"));
  EXPECT_TRUE(WinHelp(nullptr, "test.HLP", HELP_INDEX, 400));
  EXPECT_TRUE(HelpWindowOpen("test.HLP"));
  EXPECT_TRUE(HelpWindowOpen("TEST.hlp")) << "help file names ignore case";
  QWidget* window = HelpWindowTitled("Test Book");
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->findChild<QTextBrowser*>()->toPlainText().contains("Far away"));

  // The name is given in another case here, and the same window comes back; HelpWindowTitled would
  // also fail if a second one had opened.
  EXPECT_TRUE(WinHelp(nullptr, "TEST.HLP", HELP_INDEX, 0));
  EXPECT_EQ(HelpWindowTitled("Test Book"), window);

  EXPECT_TRUE(WinHelp(nullptr, "test.HLP", HELP_QUIT, 0));
  EXPECT_FALSE(HelpWindowOpen("test.HLP"));
  EXPECT_EQ(HelpWindowTitled("Test Book"), nullptr);
  // Quitting a book that was never opened is fine too.
  EXPECT_TRUE(WinHelp(nullptr, "WINHELP.HLP", HELP_QUIT, 0));
  EXPECT_FALSE(WinHelp(nullptr, "test.HLP", 0x0001, 0)) << "commands it does not know";
}

TEST_F(HelpTest, UnknownBookSaysItIsNotAvailable) {
  EXPECT_TRUE(WinHelp(nullptr, "missing.HLP", HELP_INDEX, 0));
  QWidget* window = HelpWindowTitled("Help");
  ASSERT_NE(window, nullptr);
  const QString text = window->findChild<QTextBrowser*>()->toPlainText();
  EXPECT_TRUE(text.contains("missing.HLP is not available")) << text.toStdString();
}

TEST_F(HelpTest, LinksBackForwardAndEscape) {
  WinHelp(nullptr, "test.HLP", HELP_INDEX, 0);
  QWidget* window = HelpWindowTitled("Test Book");
  ASSERT_NE(window, nullptr);
  // Key clicks go to the active window, so the test waits for the viewer to be active before
  // sending Alt+Left, Alt+Right and Escape.
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  auto* browser = window->findChild<QTextBrowser*>();
  QScrollBar* scroll = browser->verticalScrollBar();
  EXPECT_EQ(scroll->value(), 0);

  browser->setSource(QUrl("help:contents#far"));  // as a click on the link does
  // The position at the anchor is kept so that going forward can be checked to land exactly there
  // again.
  const int far = scroll->value();
  EXPECT_GT(far, 0);
  // Alt+Left steps back in the browser's history to the top; Alt+Right then steps forward to the
  // anchor.
  QTest::keyClick(browser, Qt::Key_Left, Qt::AltModifier);
  EXPECT_EQ(scroll->value(), 0);
  QTest::keyClick(browser, Qt::Key_Right, Qt::AltModifier);
  EXPECT_EQ(scroll->value(), far);

  // Opening the contents again goes back to the top.
  WinHelp(nullptr, "test.HLP", HELP_INDEX, 0);
  EXPECT_EQ(scroll->value(), 0);

  QTest::keyClick(browser, Qt::Key_Escape);
  EXPECT_FALSE(HelpWindowOpen("test.HLP"));
  // Deferred deletes are flushed so the closed viewer is gone before the book is asked for again.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  // And it opens again afterwards.
  EXPECT_TRUE(WinHelp(nullptr, "test.HLP", HELP_INDEX, 0));
  EXPECT_TRUE(HelpWindowOpen("test.HLP"));
}

}  // namespace
