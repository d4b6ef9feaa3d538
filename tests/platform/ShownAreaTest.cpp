// What reaches the screen when the program draws: drawing that lands under a control is
// hidden by it, so showing it must not make Qt repaint the control; drawing beside the
// control still shows. That holds only while every control paints each pixel of its own
// rectangle, which the first cases check against the style in use.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTest>

#include "tests/platform/WindowTestSupport.h"

using namespace platform;
using window_test::CanvasOf;
using window_test::PaintRecorder;
using window_test::RecordingWindow;
using window_test::WidgetOf;

namespace {

// The widget painted on its own over transparent pixels: any pixel it leaves see-through
// would show the canvas beneath it.
int SeeThroughPixels(QWidget& widget) {
  QImage image(widget.size() * widget.devicePixelRatio(), QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(widget.devicePixelRatio());
  image.fill(Qt::transparent);
  widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
  int seeThrough = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (qAlpha(image.pixel(x, y)) != 255) ++seeThrough;
    }
  }
  return seeThrough;
}

class ShownAreaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window.Create();
    window.MoveWindow(0, 0, 400, 200, false);
    window.ShowWindow(SW_SHOWNORMAL);
    // The first paint of the window and its controls is over before a case counts paints.
    window.UpdateWindow();
    QCoreApplication::processEvents();
  }

  std::vector<std::string> log;
  RecordingWindow window{nullptr, "window", log};
  ScrollBar bar{&window, 101, 10, 50, 200};
  StaticText text{&window, 102, "0.50", 10, 90, 60, 16};
};

TEST_F(ShownAreaTest, ControlsCoverEveryPixelOfTheirRectangles) {
  QWidget* barWidget = WidgetOf(bar);
  ASSERT_NE(barWidget, nullptr);
  bar.SetRange(0, 150);
  // The thumb at either end and between, with and without the focus frame.
  for (const int position : {0, 75, 150}) {
    bar.SetPosition(position);
    EXPECT_EQ(SeeThroughPixels(*barWidget), 0) << "position " << position;
  }
  barWidget->setFocus();
  EXPECT_EQ(SeeThroughPixels(*barWidget), 0) << "focused";
  ASSERT_NE(WidgetOf(text), nullptr);
  EXPECT_EQ(SeeThroughPixels(*WidgetOf(text)), 0);
}

TEST_F(ShownAreaTest, DrawingUnderControlsRepaintsNeitherButDrawingBesideThemShows) {
  QWidget* canvas = CanvasOf(window);
  ASSERT_NE(canvas, nullptr);
  PaintRecorder barPaints(WidgetOf(bar));
  PaintRecorder textPaints(WidgetOf(text));
  PaintRecorder canvasPaints(canvas);

  QCoreApplication::processEvents();
  DeviceContext dc = window.GetDC();
  // Black lines from the left edge under each control and on past it.
  for (const int y : {60, 95}) {
    dc.MoveTo(0, y);
    dc.LineTo(300, y);
  }
  window.ReleaseDC(dc);
  window.UpdateWindow();

  EXPECT_EQ(barPaints.Paints(), 0);
  EXPECT_EQ(textPaints.Paints(), 0);
  EXPECT_GE(canvasPaints.Paints(), 1);
  // Past the controls' right ends the lines are on the screen.
  for (const int y : {60, 95}) {
    const QPoint origin = canvas->mapTo(canvas->window(), QPoint(250, y));
    const QImage shown = QGuiApplication::primaryScreen()
                             ->grabWindow(canvas->window()->winId(), origin.x(), origin.y(), 1, 1)
                             .toImage();
    EXPECT_EQ(window.PixelAt(250, y), window_test::kBlack);
    EXPECT_EQ(shown.pixelColor(0, 0), QColor(Qt::black)) << "y " << y;
  }
}

TEST_F(ShownAreaTest, APaintThatRunsTheDrawingShowsWhatItDrewOnce) {
  QWidget* canvas = CanvasOf(window);
  ASSERT_NE(canvas, nullptr);
  window.onPaint = [](DeviceContext& dc) {
    dc.MoveTo(0, 20);
    dc.LineTo(300, 20);
  };
  PaintRecorder canvasPaints(canvas);
  const int paintsBefore = window.paints;

  window.InvalidateRect(false);
  // Enough rounds for a show the paint might have scheduled to come and go.
  for (int round = 0; round < 5; ++round) QCoreApplication::processEvents();

  EXPECT_EQ(window.paints, paintsBefore + 1);
  EXPECT_EQ(canvasPaints.Paints(), 1);
  const QPoint origin = canvas->mapTo(canvas->window(), QPoint(250, 20));
  const QImage shown = QGuiApplication::primaryScreen()
                           ->grabWindow(canvas->window()->winId(), origin.x(), origin.y(), 1, 1)
                           .toImage();
  EXPECT_EQ(shown.pixelColor(0, 0), QColor(Qt::black));
}

TEST_F(ShownAreaTest, TheCanvasTakingOrLosingTheFocusRepaintsNothing) {
  // The canvas shows no sign of the focus, so a repaint would only copy the whole window
  // again: the program's window takes the focus just after its first paint.
  QWidget* canvas = CanvasOf(window);
  ASSERT_NE(canvas, nullptr);
  QWidget* top = canvas->window();
  top->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(top));
  QCoreApplication::processEvents();
  PaintRecorder canvasPaints(canvas);

  canvas->setFocus(Qt::MouseFocusReason);
  for (int round = 0; round < 5; ++round) QCoreApplication::processEvents();
  ASSERT_TRUE(canvas->hasFocus());
  EXPECT_EQ(canvasPaints.Paints(), 0) << "taking the focus";

  WidgetOf(bar)->setFocus(Qt::TabFocusReason);
  for (int round = 0; round < 5; ++round) QCoreApplication::processEvents();
  ASSERT_FALSE(canvas->hasFocus());
  EXPECT_EQ(canvasPaints.Paints(), 0) << "losing the focus";
}

}  // namespace
