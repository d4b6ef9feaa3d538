// The program's help book read with the keyboard and the mouse: the links of its contents
// lead to their sections, and the keyboard section is there to be found.
#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>

#include "platform/Dialogs.h"
#include "platform/Resources.h"
#include "platform/Types.h"

using namespace platform;

namespace {

class HelpLinks : public ::testing::Test {
 protected:
  void SetUp() override {
    BindHelp(nullptr);  // the standard viewer
    ASSERT_TRUE(WinHelp(nullptr, "molvap.HLP", HELP_INDEX, 400));
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      if (widget->isVisible() && widget->windowTitle() == "Molvap Help") window = widget;
    }
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    browser = window->findChild<QTextBrowser*>();
    ASSERT_NE(browser, nullptr);
    ASSERT_EQ(browser->verticalScrollBar()->value(), 0);
  }
  void TearDown() override {
    WinHelp(nullptr, "molvap.HLP", HELP_QUIT, 0);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // The text of the paragraph at the top of the visible part.
  QString TopBlock() const {
    return browser->cursorForPosition(QPoint(4, 4)).block().text().trimmed();
  }

  QWidget* window = nullptr;
  QTextBrowser* browser = nullptr;
};

TEST_F(HelpLinks, TabAndEnterFollowAContentsLink) {
  browser->setFocus();
  // The contents list the sections in order; the fifteenth link is the keyboard's.
  for (int i = 0; i < 15; ++i) QTest::keyClick(browser, Qt::Key_Tab);
  ASSERT_EQ(browser->textCursor().selectedText(), "Keyboard");
  QTest::keyClick(browser, Qt::Key_Return);
  EXPECT_GT(browser->verticalScrollBar()->value(), 0);
  EXPECT_EQ(TopBlock(), "15. Keyboard");
  // Back goes to the contents again.
  QTest::keyClick(browser, Qt::Key_Left, Qt::AltModifier);
  EXPECT_EQ(browser->verticalScrollBar()->value(), 0);
}

TEST_F(HelpLinks, AClickFollowsAContentsLink) {
  const QTextCursor link = browser->document()->find("The guided tour");
  ASSERT_FALSE(link.isNull());
  QTextCursor middle = link;
  middle.setPosition((link.selectionStart() + link.selectionEnd()) / 2);
  const QPoint at = browser->cursorRect(middle).center();
  QTest::mouseClick(browser->viewport(), Qt::LeftButton, Qt::NoModifier, at);
  EXPECT_EQ(TopBlock(), "12. The guided tour");
}

TEST_F(HelpLinks, TheKeyboardSectionNamesEveryKeyTheProgramAnswers) {
  const QString text = browser->toPlainText();
  for (const char* key : {"Alt+X", "Alt+S", "Alt+P", "Alt+C", "Alt+R", "Alt+M", "Alt+N", "Alt+H",
                          "Shift+Tab", "Page Up", "Home", "Space", "Esc is Cancel"}) {
    EXPECT_TRUE(text.contains(key)) << key;
  }
}

}  // namespace
