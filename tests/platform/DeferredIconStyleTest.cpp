// The program's style reads a standard icon only when something needs its pictures, and
// then gives exactly what the style underneath would have given.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMenuBar>
#include <QPixmap>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <memory>
#include <vector>

#include "platform/qt/DeferredIconStyle.h"

using platform::DeferredIconStyle;

namespace {

// Fusion, counting how often its icons are asked for.
class CountingStyle : public QProxyStyle {
 public:
  CountingStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}
  QIcon standardIcon(StandardPixmap which, const QStyleOption* option,
                     const QWidget* widget) const override {
    ++asked;
    return QProxyStyle::standardIcon(which, option, widget);
  }
  mutable int asked = 0;
};

QImage PictureOf(const QIcon& icon, int size) {
  return icon.pixmap(QSize(size, size), 1.0).toImage().convertToFormat(QImage::Format_ARGB32);
}

// The application's style for the length of a test, then Fusion under the program's style
// again (the application deletes the style it is given up).
class AppStyle {
 public:
  explicit AppStyle(QStyle* style) { QApplication::setStyle(style); }
  ~AppStyle() { QApplication::setStyle(new DeferredIconStyle); }
};

TEST(DeferredIconStyleTest, AnIconIsReadAtItsFirstPictureAndIsTheBaseStylesOwn) {
  const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
  struct Case {
    QStyle::StandardPixmap which;
    Qt::LayoutDirection direction;
  };
  const std::vector<Case> cases = {
      {QStyle::SP_ToolBarHorizontalExtensionButton, Qt::LeftToRight},
      {QStyle::SP_ToolBarHorizontalExtensionButton, Qt::RightToLeft},
      {QStyle::SP_MessageBoxWarning, Qt::LeftToRight},
      {QStyle::SP_ArrowBack, Qt::RightToLeft},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.which));
    auto* counting = new CountingStyle;
    DeferredIconStyle style(counting);
    QStyleOption option;
    option.direction = c.direction;
    const QIcon icon = style.standardIcon(c.which, &option);
    EXPECT_EQ(counting->asked, 0);

    const QIcon expected = fusion->standardIcon(c.which, &option);
    ASSERT_FALSE(expected.isNull());
    EXPECT_FALSE(icon.isNull());
    EXPECT_EQ(counting->asked, 1);
    EXPECT_EQ(icon.availableSizes(), expected.availableSizes());
    for (const int size : {16, 32}) {
      EXPECT_EQ(icon.actualSize(QSize(size, size)), expected.actualSize(QSize(size, size)));
      const QImage picture = PictureOf(icon, size);
      ASSERT_FALSE(picture.isNull());
      EXPECT_EQ(picture, PictureOf(expected, size)) << size;
    }
    // A copy the icon engine clones on a change shares what was read.
    QIcon copy = icon;
    EXPECT_EQ(PictureOf(copy, 16), PictureOf(expected, 16));
    EXPECT_EQ(counting->asked, 1);
  }
}

TEST(DeferredIconStyleTest, AnIconPointsTheWayTheBaseStyleWouldHavePointedIt) {
  const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
  DeferredIconStyle style;
  QStyleOption leftToRight;
  leftToRight.direction = Qt::LeftToRight;
  QStyleOption rightToLeft;
  rightToLeft.direction = Qt::RightToLeft;
  const auto which = QStyle::SP_ToolBarHorizontalExtensionButton;
  // The two sides are different pictures, so the checks below can tell them apart.
  ASSERT_NE(PictureOf(fusion->standardIcon(which, &leftToRight), 16),
            PictureOf(fusion->standardIcon(which, &rightToLeft), 16));

  // The style goes by the option's side, and without one by the application's: the
  // widget's own is not asked. The icon is read after the widget is gone.
  const std::vector<const QStyleOption*> options = {&leftToRight, &rightToLeft, nullptr};
  for (const QStyleOption* option : options) {
    SCOPED_TRACE(option ? static_cast<int>(option->direction) : -1);
    auto widget = std::make_unique<QWidget>();
    widget->setLayoutDirection(Qt::RightToLeft);
    const QImage expected = PictureOf(fusion->standardIcon(which, option, widget.get()), 16);
    const QIcon icon = style.standardIcon(which, option, widget.get());
    widget.reset();
    EXPECT_EQ(PictureOf(icon, 16), expected);
  }
}

TEST(DeferredIconStyleTest, AMenuBarReadsNoIconUntilItsOverflowButtonIsDrawn) {
  auto* counting = new CountingStyle;
  AppStyle app(new DeferredIconStyle(counting));
  QMenuBar bar;
  bar.addAction(QStringLiteral("&Start"));
  bar.resize(400, bar.sizeHint().height());
  bar.show();
  bar.grab();
  EXPECT_EQ(counting->asked, 0);

  // Too narrow for its items: the overflow button shows, with its picture.
  for (int i = 0; i < 10; ++i) bar.addAction(QStringLiteral("Change Variables/Constants"));
  bar.grab();
  EXPECT_EQ(counting->asked, 1);
}

}  // namespace
