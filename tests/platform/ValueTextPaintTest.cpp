// A text that changes is painted from the glyphs of its font's character pairs instead of a
// fresh layout; what it shows must be, pixel for pixel, what Qt's own label paint shows for
// the same text, and text the pairs cannot stand for (kerning, ligatures, other scripts)
// must be left to Qt.
#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QImage>
#include <QLabel>
#include <QTextLayout>
#include <QTextOption>
#include <string>

#include "platform/Controls.h"
#include "platform/qt/PlainTextRun.h"
#include "tests/platform/WindowTestSupport.h"

using namespace platform;
using window_test::RecordingWindow;

namespace {

QImage Rendered(QWidget& widget, qreal ratio) {
  QImage image((QSizeF(widget.size()) * ratio).toSize(), QImage::Format_RGB32);
  image.setDevicePixelRatio(ratio);
  image.fill(QColor(255, 0, 255));
  widget.render(&image);
  return image;
}

int DifferentPixels(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return -1;
  int different = 0;
  for (int row = 0; row < a.height(); ++row) {
    for (int column = 0; column < a.width(); ++column) {
      different += a.pixel(column, row) != b.pixel(column, row);
    }
  }
  return different;
}

// Lays the text out on one line, however wide.
void Unbroken(QTextLayout& layout) {
  QTextOption option;
  option.setWrapMode(QTextOption::NoWrap);
  layout.setTextOption(option);
}

// Glyphs and positions of a single line of `text` as Qt lays it out on `device`.
QGlyphRun LaidOut(const QString& text, const QFont& font, QPaintDevice* device) {
  QTextLayout layout(text, font, device);
  Unbroken(layout);
  layout.beginLayout();
  layout.createLine().setPosition(QPointF(0, 0));
  layout.endLayout();
  const QList<QGlyphRun> runs = layout.glyphRuns();
  return runs.size() == 1 ? runs.front() : QGlyphRun();
}

// Whether Qt's layout moves `second` from where the advance of `first` alone would put it.
bool Kerned(QChar first, QChar second, const QFont& font, QPaintDevice* device) {
  QTextLayout alone(QString(first), font, device);
  Unbroken(alone);
  alone.beginLayout();
  const QTextLine line = alone.createLine();
  alone.endLayout();  // which lays the line out
  const qreal advance = line.horizontalAdvance();
  const QGlyphRun pair = LaidOut(QString(first) + second, font, device);
  return pair.positions().size() != 2 || pair.positions()[1].x() != advance;
}

class ValueTextPaint : public ::testing::Test {
 protected:
  std::vector<std::string> log;
  RecordingWindow main{nullptr, "main", log};
};

TEST_F(ValueTextPaint, AChangedTextLooksAsQtPaintsItAtEveryRatio) {
  struct Case {
    const char* text;
    bool enabled;
  };
  const Case cases[] = {
      {" 22.41", true},
      {"  273", true},
      {" 1.000 atm", true},
      {"-0.125 atm", true},
      {"12345678901234567890123456789012345 atm", true},  // wider than the label
      {"", true},
      {"   ", true},
      {" 0.500", false},             // disabled
      {"AVA To Wa r. LT", true},     // pairs most fonts kern
      {"fi ffl", true},              // ligatures where the font has them
      {"Temp\xc3\xa9rature", true},  // beyond ASCII
      {"tab\there", true},
  };
  for (const qreal ratio : {1.0, 2.0}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.text) + " at ratio " + std::to_string(ratio));
      StaticText asMade(&main, 1, c.text, 10, 10, 180, 15);
      StaticText changed(&main, 2, "0", 10, 40, 180, 15);
      main.Create();
      changed.SetText("9.999");
      changed.SetText(c.text);
      QWidget* made = window_test::WidgetOf(asMade);
      QWidget* quick = window_test::WidgetOf(changed);
      for (QWidget* widget : {made, quick}) {
        // A grey of its own for disabled text, as a desktop theme may give.
        QPalette colours = widget->palette();
        colours.setColor(QPalette::Disabled, QPalette::WindowText, QColor(128, 128, 128));
        widget->setPalette(colours);
        widget->setEnabled(c.enabled);
      }
      EXPECT_EQ(static_cast<QLabel*>(quick)->text().toStdString(), c.text);
      EXPECT_EQ(DifferentPixels(Rendered(*made, ratio), Rendered(*quick, ratio)), 0);
      main.Destroy();
    }
  }
}

TEST_F(ValueTextPaint, ThePairsServeValueTextsAsTheLayoutPlacesThemAndDeclineTheRest) {
  QLabel device;
  const QFont font = device.font();
  PlainTextRun runs(font, device);
  // The value texts: digits, blanks, signs and the unit. A face whose figures kern would
  // make these fall back too, which the comparison below then checks instead.
  for (const char* text : {" 22.41", "  273", " 1.000 atm", "-0.125 atm", "300 K"}) {
    SCOPED_TRACE(text);
    const QString string = QString::fromUtf8(text);
    bool kerned = false;
    for (qsizetype i = 0; i + 1 < string.size(); ++i) {
      kerned = kerned || Kerned(string[i], string[i + 1], font, &device);
    }
    const std::optional<QGlyphRun> run = runs.For(string);
    ASSERT_EQ(run.has_value(), !kerned);
    if (!run) continue;
    const QGlyphRun laid = LaidOut(string, font, &device);
    EXPECT_EQ(run->glyphIndexes(), laid.glyphIndexes());
    EXPECT_EQ(run->positions(), laid.positions());
    EXPECT_EQ(run->rawFont(), laid.rawFont());
  }
  // Asked again, and after other texts taught it more pairs, the answer is the same.
  const QGlyphRun first = *runs.For(QStringLiteral(" 1.000"));
  runs.For(QStringLiteral("xyz 789"));
  EXPECT_EQ(runs.For(QStringLiteral(" 1.000"))->positions(), first.positions());

  for (const char* text : {"AV", "To", "Wa", "LT", "r."}) {
    SCOPED_TRACE(text);
    const QString pair = QString::fromUtf8(text);
    if (Kerned(pair[0], pair[1], font, &device)) {
      EXPECT_FALSE(runs.For(pair).has_value());
      EXPECT_FALSE(runs.For(QStringLiteral("1 ") + pair + QStringLiteral(" 2")).has_value());
    }
  }
  // A ligature among characters learnt together leaves out only the one that makes it.
  if (LaidOut(QStringLiteral("ff"), font, &device).glyphIndexes().size() == 1) {
    EXPECT_FALSE(runs.For(QStringLiteral("if")).has_value());
    EXPECT_FALSE(runs.For(QStringLiteral("f")).has_value());
    ASSERT_TRUE(runs.For(QStringLiteral("i 1")).has_value());
    EXPECT_EQ(runs.For(QStringLiteral("i 1"))->positions(),
              LaidOut(QStringLiteral("i 1"), font, &device).positions());
  }
  EXPECT_FALSE(runs.For(QString::fromUtf8("Temp\xc3\xa9rature")).has_value());
  EXPECT_FALSE(runs.For(QStringLiteral("a\tb")).has_value());
  EXPECT_FALSE(runs.For(QStringLiteral("line\nbreak")).has_value());
  ASSERT_TRUE(runs.For(QString()).has_value());
  EXPECT_TRUE(runs.For(QString())->glyphIndexes().isEmpty());
}

TEST_F(ValueTextPaint, TextsInOneFontShareWhatTheyLearnt) {
  QLabel first;
  QLabel second;
  QFont bold = first.font();
  bold.setBold(true);
  const auto runs = PlainTextRun::Shared(first.font(), first);
  EXPECT_EQ(PlainTextRun::Shared(second.font(), second), runs);
  EXPECT_NE(PlainTextRun::Shared(bold, second), runs);
  EXPECT_FALSE(runs->Serves(bold, second));
  EXPECT_TRUE(runs->Serves(second.font(), second));
}

TEST_F(ValueTextPaint, TheFaceKernsSomeOfThePairsAboveAndJoinsTwoEfs) {
  // Guards the tests above: with a face that kerns or joins nothing, their declining checks
  // would be skipped, and a pair table that took every pair as plain would pass unseen.
  QLabel device;
  int kerned = 0;
  for (const char* text : {"AV", "To", "Wa", "LT", "r."}) {
    kerned += Kerned(QChar(text[0]), QChar(text[1]), device.font(), &device);
  }
  EXPECT_GT(kerned, 0);
  EXPECT_EQ(LaidOut(QStringLiteral("ff"), device.font(), &device).glyphIndexes().size(), 1);
}

}  // namespace
