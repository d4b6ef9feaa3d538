// A scroll bar whose thumb moves repaints only around the thumb's old and new places, from
// a kept picture of its track; what reaches the screen must be, pixel for pixel, what the
// style paints for the whole bar, in every state and after every change of the bar.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <string>
#include <vector>

#include "platform/qt/ScrollBarTrack.h"
#include "tests/platform/WindowTestSupport.h"

using namespace platform;
using window_test::PaintRecorder;
using window_test::RecordingWindow;
using window_test::WidgetOf;

namespace {

// Qt's bar with its style option in reach.
class OpenScrollBar : public QScrollBar {
 public:
  OpenScrollBar() : QScrollBar(Qt::Horizontal) {}
  QStyleOptionSlider Option() const {
    QStyleOptionSlider option;
    initStyleOption(&option);
    option.subControls = QStyle::SC_All;
    return option;
  }
};

// An image of `option`'s bar at `ratio`, over a ground no style paints.
QImage Ground(const QStyleOptionSlider& option, qreal ratio) {
  QImage image((QSizeF(option.rect.size()) * ratio).toSize(), QImage::Format_RGB32);
  image.setDevicePixelRatio(ratio);
  image.fill(QColor(255, 0, 255));
  return image;
}

QImage FullPaint(const QStyleOptionSlider& option, const QWidget& widget, qreal ratio) {
  QImage image = Ground(option, ratio);
  QPainter painter(&image);
  widget.style()->drawComplexControl(QStyle::CC_ScrollBar, &option, &painter, &widget);
  return image;
}

QRect ThumbOf(const QStyleOptionSlider& option, const QWidget& widget) {
  return widget.style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider,
                                        &widget);
}

// The first pixel where two images differ, as text; empty when they are the same.
std::string FirstDifference(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return "sizes differ";
  const QImage x = a.convertToFormat(QImage::Format_RGB32);
  const QImage y = b.convertToFormat(QImage::Format_RGB32);
  for (int row = 0; row < x.height(); ++row) {
    for (int column = 0; column < x.width(); ++column) {
      if (x.pixel(column, row) != y.pixel(column, row)) {
        return "pixel " + std::to_string(column) + "," + std::to_string(row);
      }
    }
  }
  return {};
}

struct BarCase {
  const char* what;
  int width;
  int height;
  qreal ratio;
  bool enabled;
  QColor button;  // the palette's button colour, which the track is painted in
};

// One track kept across all cases, in an order where each case changes one thing about
// the bar from the one before: a picture that is not made again shows at once.
TEST(ScrollBarTrack, ThumbMovedOverTheKeptTrackGivesTheStylesOwnPixels) {
  const std::vector<BarCase> cases = {
      {"plain", 200, 14, 1, true, QColor()},
      {"longer", 320, 14, 1, true, QColor()},
      {"taller", 320, 20, 1, true, QColor()},
      {"two device pixels a pixel", 320, 20, 2, true, QColor()},
      {"disabled", 320, 20, 2, false, QColor()},
      {"enabled again", 320, 20, 2, true, QColor()},
      {"other button colour", 320, 20, 2, true, QColor(90, 160, 220)},
      {"one device pixel again", 320, 20, 1, true, QColor(90, 160, 220)},
      {"short", 90, 16, 1, true, QColor(90, 160, 220)},
  };
  ScrollBarTrack track;
  for (const BarCase& c : cases) {
    OpenScrollBar bar;
    bar.resize(c.width, c.height);
    bar.setRange(0, 150);
    bar.setPageStep(15);
    bar.setEnabled(c.enabled);
    if (c.button.isValid()) {
      QPalette palette = bar.palette();
      palette.setColor(QPalette::Button, c.button);
      bar.setPalette(palette);
    }
    // Steps inside the range, in both directions, near the ends and by a long way.
    const std::vector<std::pair<int, int>> moves = {
        {75, 80}, {80, 60}, {3, 4}, {147, 140}, {10, 120}};
    for (const auto& [from, to] : moves) {
      bar.setValue(from);
      const QStyleOptionSlider before = bar.Option();
      bar.setValue(to);
      const QStyleOptionSlider after = bar.Option();
      const QRegion area = ScrollBarTrack::MoveArea(ThumbOf(before, bar), after, &bar);

      QImage shown = FullPaint(before, bar, c.ratio);
      QPainter painter(&shown);
      painter.setClipRegion(area);
      const bool painted = track.Paint(painter, after, area, &bar);
      painter.end();

      const std::string where =
          std::string(c.what) + ", " + std::to_string(from) + " to " + std::to_string(to);
      const bool touchesArrow =
          area.intersects(bar.style()->subControlRect(QStyle::CC_ScrollBar, &after,
                                                      QStyle::SC_ScrollBarSubLine, &bar)) ||
          area.intersects(bar.style()->subControlRect(QStyle::CC_ScrollBar, &after,
                                                      QStyle::SC_ScrollBarAddLine, &bar));
      EXPECT_EQ(painted, !touchesArrow) << where;
      if (!painted) continue;
      EXPECT_EQ(FirstDifference(shown, FullPaint(after, bar, c.ratio)), "") << where;
    }
  }
}

TEST(ScrollBarTrack, PointerAndPressedLooksAreLeftToTheStyle) {
  OpenScrollBar bar;
  bar.resize(200, 14);
  bar.setRange(0, 150);
  bar.setPageStep(15);
  bar.setValue(75);
  ScrollBarTrack track;
  const QStyleOptionSlider quiet = bar.Option();
  const QRegion area = ScrollBarTrack::MoveArea(ThumbOf(quiet, bar), quiet, &bar);

  struct Look {
    const char* what;
    QStyle::State state;
    QStyle::SubControls active;
  };
  const Look looks[] = {
      {"hovered thumb", QStyle::State_MouseOver, QStyle::SC_ScrollBarSlider},
      {"hovered groove", QStyle::State_MouseOver, QStyle::SC_ScrollBarGroove},
      {"pressed thumb", QStyle::State_Sunken, QStyle::SC_ScrollBarSlider},
      {"pressed page", QStyle::State_Sunken, QStyle::SC_ScrollBarAddPage},
  };
  for (const Look& look : looks) {
    QStyleOptionSlider option = quiet;
    option.state |= look.state;
    option.activeSubControls = look.active;
    QImage image = Ground(option, 1);
    const QImage untouched = image;
    QPainter painter(&image);
    EXPECT_FALSE(track.Paint(painter, option, area, &bar)) << look.what;
    painter.end();
    EXPECT_EQ(image, untouched) << look.what;
  }
  // The same bar at rest does take the short way.
  QImage image = Ground(quiet, 1);
  QPainter painter(&image);
  EXPECT_TRUE(track.Paint(painter, quiet, area, &bar));
}

class ScrollBarOnScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window.Create();
    window.MoveWindow(0, 0, 400, 200, false);
    window.ShowWindow(SW_SHOWNORMAL);
    bar.SetRange(0, 150);
    bar.SetPosition(75);
    window.UpdateWindow();
    QCoreApplication::processEvents();
  }

  // The bar's pixels as they are on the screen.
  static QImage OnScreen(QWidget& widget) {
    const QPoint origin = widget.mapTo(widget.window(), QPoint());
    return QGuiApplication::primaryScreen()
        ->grabWindow(widget.window()->winId(), origin.x(), origin.y(), widget.width(),
                     widget.height())
        .toImage();
  }

  // Moves the bar through a run of places and checks the screen after each.
  void MoveAndCompare(const std::string& what) {
    QWidget& widget = *WidgetOf(bar);
    for (const int position : {80, 60, 61, 120, 30, 150, 149, 0, 1, 75}) {
      bar.SetPosition(position);
      QCoreApplication::processEvents();
      // grab() has the style paint the whole bar.
      EXPECT_EQ(FirstDifference(OnScreen(widget), widget.grab().toImage()), "")
          << what << ", position " << position;
    }
  }

  std::vector<std::string> log;
  RecordingWindow window{nullptr, "window", log};
  ScrollBar bar{&window, 101, 10, 50, 200};
};

TEST_F(ScrollBarOnScreenTest, AMoveRepaintsTheThumbsPlacesNotTheArrows) {
  QScrollBar& widget = *WidgetOf(bar);
  PaintRecorder paints(&widget);
  bar.SetPosition(90);
  QCoreApplication::processEvents();
  ASSERT_EQ(paints.regions.size(), 1u);
  const QRegion& region = paints.regions.front();
  QStyleOptionSlider option;
  option.initFrom(&widget);
  option.orientation = Qt::Horizontal;
  option.state |= QStyle::State_Horizontal;
  option.minimum = widget.minimum();
  option.maximum = widget.maximum();
  option.sliderPosition = option.sliderValue = widget.value();
  option.pageStep = widget.pageStep();
  option.singleStep = widget.singleStep();
  for (const QStyle::SubControl arrow :
       {QStyle::SC_ScrollBarSubLine, QStyle::SC_ScrollBarAddLine}) {
    EXPECT_FALSE(region.intersects(
        widget.style()->subControlRect(QStyle::CC_ScrollBar, &option, arrow, &widget)));
  }
  long long area = 0;
  for (const QRect& rect : region) area += static_cast<long long>(rect.width()) * rect.height();
  EXPECT_LT(area, widget.width() * widget.height() / 3);
  EXPECT_TRUE(region.intersects(ThumbOf(option, widget)));
}

TEST_F(ScrollBarOnScreenTest, ScreenShowsTheStylesWholeBarAfterEveryMoveAndChange) {
  QWidget& widget = *WidgetOf(bar);
  MoveAndCompare("at first");

  QPalette palette = widget.palette();
  palette.setColor(QPalette::Button, QColor(200, 120, 60));
  palette.setColor(QPalette::Window, QColor(30, 60, 90));
  widget.setPalette(palette);
  QCoreApplication::processEvents();
  MoveAndCompare("new palette");

  widget.setEnabled(false);
  QCoreApplication::processEvents();
  MoveAndCompare("disabled");

  widget.setEnabled(true);
  widget.resize(260, 18);
  QCoreApplication::processEvents();
  MoveAndCompare("resized");

  widget.setFocus();
  QCoreApplication::processEvents();
  MoveAndCompare("focused");
}

}  // namespace
