// Windows: creation of the child windows, the client rectangle of a maximised window,
// painting into the backing store, closing and destroying, owned pop-ups and the focus.
#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>

#include "platform/Application.h"
#include "platform/Resources.h"
#include "tests/platform/WindowTestSupport.h"

using namespace platform;
using window_test::CanvasOf;
using window_test::FrameOf;
using window_test::kBlack;
using window_test::kWhite;
using window_test::RecordingWindow;

namespace {

// A scroll bar that notes when its window is made.
class LoggedBar : public ScrollBar {
 public:
  LoggedBar(Window* parent, int id, std::vector<std::string>& log)
      : ScrollBar(parent, id, 10, 10 + 20 * id, 100), log_(log) {}

 protected:
  NativeControl* CreateNative() override {
    log_.push_back("bar:" + std::to_string(Id()));
    return ScrollBar::CreateNative();
  }

 private:
  std::vector<std::string>& log_;
};

class LoggedText : public StaticText {
 public:
  LoggedText(Window* parent, int id, std::vector<std::string>& log)
      : StaticText(parent, id, "text", 120, 10 + 20 * id, 60, 15), log_(log) {}

 protected:
  NativeControl* CreateNative() override {
    log_.push_back("text:" + std::to_string(Id()));
    return StaticText::CreateNative();
  }

 private:
  std::vector<std::string>& log_;
};

class WindowTest : public ::testing::Test {
 protected:
  std::vector<std::string> log;
};

// Each recording object and logged control appends to the shared log, so the expected list below
// fixes the order of the whole creation: the pop-up and then the controls, in the order they were
// constructed, all before main's own set-up.
TEST_F(WindowTest, ChildWindowsComeInConstructionOrderBeforeTheSetUp) {
  RecordingWindow main(nullptr, "main", log);
  RecordingWindow popup(&main, "popup", log);
  LoggedText text1(&main, 1, log);
  LoggedBar bar1(&main, 2, log);
  LoggedBar bar2(&main, 3, log);
  LoggedText text2(&main, 4, log);
  // This handler runs inside main.Create(), so its checks prove that native widgets and the owned
  // pop-up already exist when the set-up starts, not only after Create returns.
  main.onSetup = [&] {
    // By the set-up every child window exists.
    EXPECT_NE(bar1.native(), nullptr);
    EXPECT_NE(text2.native(), nullptr);
    EXPECT_TRUE(popup.IsCreated());
  };
  EXPECT_FALSE(main.IsCreated());
  EXPECT_EQ(bar1.native(), nullptr);

  main.Create();

  const std::vector<std::string> expected = {"popup:setup", "text:1", "bar:2",
                                             "bar:3",       "text:4", "main:setup"};
  EXPECT_EQ(log, expected);
  EXPECT_TRUE(main.IsCreated());
  // The controls live in the client area; the pop-up is a window of its own, owned.
  EXPECT_EQ(window_test::WidgetOf(bar2)->parentWidget(), CanvasOf(main));
  EXPECT_TRUE(FrameOf(popup)->isWindow());
  EXPECT_EQ(FrameOf(popup)->parentWidget(), FrameOf(main));
  EXPECT_FALSE(popup.IsVisible());
}

TEST_F(WindowTest, ControlsTakeTheirGeometryAndTheSystemBarHeight) {
  RecordingWindow main(nullptr, "main", log);
  ScrollBar bar(&main, 101, 10, 50, 200);
  ScrollBar tall(&main, 102, 10, 80, 200, 30);
  StaticText text(&main, 201, "0.50", 100, 70, 175, 15);
  main.Create();

  // A bar built without a height takes the system's horizontal scroll-bar height. The bar given 30
  // keeps 30, and Geometry() reports the system height too.
  const int systemHeight = GetSystemMetrics(SM_CYHSCROLL);
  EXPECT_GT(systemHeight, 0);
  EXPECT_EQ(window_test::WidgetOf(bar)->geometry(), QRect(10, 50, 200, systemHeight));
  EXPECT_EQ(window_test::WidgetOf(tall)->geometry(), QRect(10, 80, 200, 30));
  EXPECT_EQ(window_test::WidgetOf(text)->geometry(), QRect(100, 70, 175, 15));
  EXPECT_EQ(bar.Geometry().Height(), systemHeight);
}

TEST_F(WindowTest, MaximisedClientRectangleIsThereWhenShowWindowReturns) {
  // The menu is registered in upper case and set in mixed case. The menu bar's height being above
  // zero below shows that the lookup still found it.
  RegisterMenu("WINDOW_TEST_MENU", {{"&Go", 1, {}}});
  RecordingWindow main(nullptr, "main", log);
  main.SetMenu("Window_Test_Menu");
  Rect atSetUp;
  main.onSetup = [&] {
    // The window is maximised inside the set-up and its client rectangle is read straight away,
    // before any Qt event has run. The size must therefore be right the moment ShowWindow returns.
    main.ShowWindow(SW_SHOWMAXIMIZED);
    atSetUp = main.GetClientRect();
  };
  main.Create();

  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  const int menuHeight = FrameOf(main)->menuBar()->height();
  EXPECT_GT(menuHeight, 0);
  EXPECT_EQ(atSetUp.left, 0);
  EXPECT_EQ(atSetUp.top, 0);
  EXPECT_EQ(atSetUp.right, screen.width());
  // The client height is the available screen height less the menu bar. For example, 1040
  // available with a 30-pixel menu gives a bottom of 1010.
  EXPECT_EQ(atSetUp.bottom, screen.height() - menuHeight);
  // The backing store has the same size at once, and keeps it once Qt has caught up.
  EXPECT_NE(main.PixelAt(atSetUp.right - 1, atSetUp.bottom - 1), 0xFFFFFFFFu);
  EXPECT_EQ(main.PixelAt(atSetUp.right, atSetUp.bottom - 1), 0xFFFFFFFFu);
  // Letting Qt deliver its own resize events must not move the client rectangle away from what the
  // set-up saw.
  QApplication::processEvents();
  const Rect later = main.GetClientRect();
  EXPECT_EQ(later.right, atSetUp.right);
  EXPECT_EQ(later.bottom, atSetUp.bottom);
  EXPECT_TRUE(main.IsVisible());
}

TEST_F(WindowTest, InvalidationPaintsOnceWithOrWithoutErasing) {
  RecordingWindow main(nullptr, "main", log);
  main.Create();
  main.MoveWindow(0, 0, 200, 150, false);
  main.ShowWindow(SW_SHOWNORMAL);
  main.UpdateWindow();  // the first paint, asked for by the new size
  const int first = main.paints;
  EXPECT_GE(first, 1);

  // Drawn outside painting: it stays until something is drawn over it.
  DeviceContext dc = main.GetDC();
  dc.MoveTo(5, 5);
  dc.LineTo(25, 5);
  main.ReleaseDC(dc);
  ASSERT_EQ(main.PixelAt(10, 5), kBlack);

  main.UpdateWindow();  // nothing asked for a paint
  EXPECT_EQ(main.paints, first);

  // Invalidating without an erase gives exactly one more paint and leaves the line drawn through
  // GetDC in place.
  main.InvalidateRect(false);
  main.UpdateWindow();
  EXPECT_EQ(main.paints, first + 1);
  EXPECT_EQ(main.PixelAt(10, 5), kBlack) << "a paint without erase keeps the picture";

  main.InvalidateRect(true);
  main.InvalidateRect(false);  // does not cancel the erase asked for before
  main.UpdateWindow();
  EXPECT_EQ(main.paints, first + 2);
  // The pending erase whitens the store before the paint, so the line drawn earlier is gone.
  EXPECT_EQ(main.PixelAt(10, 5), kWhite);
}

TEST_F(WindowTest, CanvasPaintRunsThePendingPaintAndShowsTheStore) {
  RecordingWindow main(nullptr, "main", log);
  main.onPaint = [](DeviceContext& dc) {
    dc.MoveTo(0, 3);
    dc.LineTo(50, 3);
  };
  main.Create();
  main.MoveWindow(0, 0, 200, 150, false);
  main.ShowWindow(SW_SHOWNORMAL);
  QApplication::processEvents();  // the window system's paint runs the pending one
  const int painted = main.paints;
  EXPECT_GE(painted, 1);
  EXPECT_EQ(main.PixelAt(20, 3), kBlack);

  // A paint nobody asked for (the window uncovered) only shows the store again.
  const QImage shown = CanvasOf(main)->grab().toImage();
  EXPECT_EQ(main.paints, painted);
  EXPECT_EQ(shown.pixel(20, 3), qRgb(0, 0, 0));
  // Row 3 is black and row 4 is white, so the line from the handler is one pixel high.
  EXPECT_EQ(shown.pixel(20, 4), qRgb(255, 255, 255));

  // Drawing outside painting is shown too.
  DeviceContext dc = main.GetDC();
  dc.MoveTo(0, 8);
  dc.LineTo(50, 8);
  main.ReleaseDC(dc);
  EXPECT_EQ(CanvasOf(main)->grab().toImage().pixel(20, 8), qRgb(0, 0, 0));
}

TEST_F(WindowTest, NewSizeGivesAWhiteStoreOfThatSizeAndAnErasingPaint) {
  RecordingWindow main(nullptr, "main", log);
  main.Create();
  main.MoveWindow(0, 0, 200, 150, false);
  main.ShowWindow(SW_SHOWNORMAL);
  main.UpdateWindow();
  DeviceContext dc = main.GetDC();
  dc.MoveTo(0, 0);
  dc.LineTo(100, 0);
  main.ReleaseDC(dc);
  const int before = main.paints;

  // With the repaint flag set, a new size replaces the store with a white one of 300 by 250. The
  // line drawn at row 0 disappears, and exactly one paint follows.
  main.MoveWindow(10, 20, 300, 250, true);

  const Rect client = main.GetClientRect();
  EXPECT_EQ(client.right, 300);
  EXPECT_EQ(client.bottom, 250);
  EXPECT_EQ(FrameOf(main)->frameGeometry().topLeft(), QPoint(10, 20));
  EXPECT_EQ(main.PixelAt(50, 0), kWhite);
  EXPECT_EQ(main.PixelAt(299, 249), kWhite);
  main.UpdateWindow();
  EXPECT_EQ(main.paints, before + 1);
  EXPECT_DOUBLE_EQ(main.DevicePixelRatio(), 1.0);
  // Coordinates of -1, or a row equal to the height, lie outside the store and return the
  // out-of-range value.
  EXPECT_EQ(main.PixelAt(-1, 0), 0xFFFFFFFFu);
  EXPECT_EQ(main.PixelAt(0, 250), 0xFFFFFFFFu);
}

TEST_F(WindowTest, CloseAsksCanCloseThenDestroysOwnedWindowsFirstAndOnce) {
  RecordingWindow main(nullptr, "main", log);
  RecordingWindow popup(&main, "popup", log);
  ScrollBar bar(&main, 5, 0, 0, 100);
  main.Create();
  main.ShowWindow(SW_SHOWNORMAL);
  log.clear();

  // When mayClose is false the close is refused. Nothing is logged and the window stays created.
  main.mayClose = false;
  FrameOf(main)->close();  // the close button
  EXPECT_TRUE(main.IsCreated());
  EXPECT_TRUE(log.empty());

  main.mayClose = true;
  FrameOf(main)->close();
  // The owned pop-up is destroyed before main. The bar logs nothing, but its native pointer is
  // cleared all the same.
  const std::vector<std::string> expected = {"popup:destroy", "main:destroy"};
  EXPECT_EQ(log, expected);
  EXPECT_FALSE(main.IsCreated());
  EXPECT_FALSE(main.IsVisible());
  EXPECT_FALSE(popup.IsCreated());
  EXPECT_EQ(bar.native(), nullptr);

  // Destroying or closing again after the window is gone must add nothing to the log, so
  // destruction happens once.
  main.Destroy();
  main.CloseWindow();
  EXPECT_EQ(log, expected);
  // This runs pending deleteLater deletions before the locals go out of scope.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(WindowTest, ObjectsMayGoInAnyOrder) {
  // Controls and owned windows destroyed before, and after, their parent's window.
  auto main = std::make_unique<RecordingWindow>(nullptr, "main", log);
  auto popup = std::make_unique<RecordingWindow>(main.get(), "popup", log);
  auto bar = std::make_unique<ScrollBar>(main.get(), 1, 0, 0, 100);
  auto text = std::make_unique<StaticText>(popup.get(), 2, "x", 0, 0, 50, 15);
  main->Create();
  // The bar is destroyed while its parent still exists. Its widget leaves the canvas once the
  // deferred deletions have run, which is why they are flushed before the count.
  bar.reset();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(CanvasOf(*main)->findChildren<QScrollBar*>().size(), 0);
  main->Destroy();
  // main goes first, so the pop-up and its text outlive their parent. The lines below check that
  // they still work and can be destroyed.
  main.reset();
  // The survivors no longer point at their parent and can still be used and destroyed.
  EXPECT_EQ(popup->Parent(), nullptr);
  text->SetText("y");
  EXPECT_EQ(text->GetText(), "y");
  popup.reset();
  text.reset();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(WindowTest, CaptionOnlyPopupHasNoCloseButtonIgnoresCloseAndTakesItsSize) {
  RecordingWindow main(nullptr, "main", log);
  RecordingWindow popup(&main, "Change Rate", log);
  popup.SetCaptionOnlyStyle();
  main.Create();
  main.ShowWindow(SW_SHOWNORMAL);

  const Qt::WindowFlags flags = FrameOf(popup)->windowFlags();
  EXPECT_TRUE(flags & Qt::WindowTitleHint);
  EXPECT_FALSE(flags & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(flags & Qt::WindowSystemMenuHint);
  EXPECT_FALSE(flags & Qt::WindowMinMaxButtonsHint);

  popup.ShowWindow(SW_SHOWNORMAL);
  // Equal minimum and maximum sizes fix the pop-up's size, so it cannot be resized by hand.
  EXPECT_EQ(FrameOf(popup)->minimumSize(), FrameOf(popup)->maximumSize()) << "no sizing";
  popup.MoveWindow(300, 200, 250, 180, true);
  // MoveWindow sets the whole frame to 250 by 180 and pins the fixed size to the new one.
  EXPECT_EQ(FrameOf(popup)->frameGeometry(), QRect(300, 200, 250, 180));
  EXPECT_EQ(FrameOf(popup)->minimumSize(), FrameOf(popup)->maximumSize());

  // A close request is ignored by a caption-only pop-up. Only ShowWindow(SW_HIDE) hides it, and it
  // stays created.
  FrameOf(popup)->close();
  EXPECT_TRUE(popup.IsCreated());
  EXPECT_TRUE(popup.IsVisible());
  popup.ShowWindow(SW_HIDE);
  EXPECT_FALSE(popup.IsVisible());
  EXPECT_TRUE(popup.IsCreated());
}

TEST_F(WindowTest, FocusGoesWhereItWasLastGiven) {
  RecordingWindow main(nullptr, "main", log);
  RecordingWindow popup(&main, "popup", log);
  ScrollBar bar(&main, 1, 10, 10, 100);
  main.Create();
  main.ShowWindow(SW_SHOWNORMAL);
  EXPECT_TRUE(main.HasFocus()) << "the window itself, not its first control";
  EXPECT_FALSE(popup.HasFocus());

  popup.ShowWindow(SW_SHOWNORMAL);
  // Showing the pop-up moves the focus to it and away from main.
  EXPECT_TRUE(popup.HasFocus());
  EXPECT_FALSE(main.HasFocus());

  popup.ShowWindow(SW_HIDE);
  // SetFocus is reported at once and is still true after the window system has processed its
  // events.
  main.SetFocus();
  EXPECT_TRUE(main.HasFocus());
  QApplication::processEvents();  // once the window system has caught up as well
  EXPECT_TRUE(main.HasFocus());
  EXPECT_FALSE(popup.HasFocus());
}

TEST_F(WindowTest, IconAndTitleReachTheWindow) {
  // This is a 2 by 2 icon with one colour, in XPM form. It is registered in upper case and then
  // set in mixed case, like the menu above.
  static const char* const kIcon[] = {"2 2 1 1", "a c #0000FF", "aa", "aa"};
  RegisterIcon("WINDOW_TEST_ICON", kIcon);
  RecordingWindow main(nullptr, "Molvap", log);
  main.SetIcon("Window_Test_Icon");
  main.Create();
  EXPECT_EQ(FrameOf(main)->windowTitle(), "Molvap");
  EXPECT_FALSE(FrameOf(main)->windowIcon().isNull());
  // The title also becomes the frame's accessible name.
  EXPECT_EQ(FrameOf(main)->accessibleName(), "Molvap");
}

TEST_F(WindowTest, StaticTextShowsPlainTextSetBeforeOrAfterCreation) {
  RecordingWindow main(nullptr, "main", log);
  StaticText text(&main, 201, "before", 0, 0, 175, 15);
  // Markup set before creation is shown literally, because the label uses plain-text format.
  text.SetText("<b>298</b> K");
  text.SetAccessibleName("Temperature value");
  main.Create();
  auto* label = qobject_cast<QLabel*>(window_test::WidgetOf(text));
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text(), "<b>298</b> K");
  EXPECT_EQ(label->textFormat(), Qt::PlainText);
  EXPECT_TRUE(label->alignment() & Qt::AlignLeft);
  EXPECT_EQ(label->accessibleName(), "Temperature value");
  // After creation, SetText reaches the live label, and GetText returns the same string.
  text.SetText(" 0.000 atm");
  EXPECT_EQ(label->text(), " 0.000 atm");
  EXPECT_EQ(text.GetText(), " 0.000 atm");
}

}  // namespace
