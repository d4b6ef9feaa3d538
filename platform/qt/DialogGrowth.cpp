#include "platform/qt/DialogGrowth.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <algorithm>

namespace platform {
namespace {

QString WithoutMnemonic(QString text) {
  text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
  return text;
}

// A button's face text with the style's margin and frame on both sides, as the style
// itself sizes a button (without the least width some styles give every button, which
// would widen buttons whose faces fit).
int ButtonTextWidth(const QPushButton& button) {
  const QStyle& style = *button.style();
  const int margins = 2 * (style.pixelMetric(QStyle::PM_ButtonMargin, nullptr, &button) +
                           style.pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &button));
  return QFontMetrics(button.font()).horizontalAdvance(WithoutMnemonic(button.text())) + margins;
}

// The size the control's text needs, never less than the template gave it. A static text
// whose box holds one line grows along it; one that holds several lines keeps its width and
// grows down, as a paragraph would.
QSize Needs(QWidget& widget, const QRect& given) {
  QSize need = given.size();
  if (auto* box = qobject_cast<QCheckBox*>(&widget)) {
    need.setWidth(std::max(need.width(), box->sizeHint().width()));
  } else if (auto* button = qobject_cast<QPushButton*>(&widget)) {
    need.setWidth(std::max(need.width(), ButtonTextWidth(*button)));
  } else if (auto* label = qobject_cast<QLabel*>(&widget)) {
    if (label->heightForWidth(given.width()) <= given.height()) return need;
    const QFontMetrics metrics(label->font());
    if (given.height() < 2 * metrics.lineSpacing()) {
      const int line = metrics.horizontalAdvance(label->text()) + 2 * label->margin() + 1;
      need.setWidth(std::max(need.width(), line));
    }
    need.setHeight(std::max(need.height(), label->heightForWidth(need.width())));
  }
  return need;
}

bool RowsMeet(const QRect& a, const QRect& b) {
  return a.top() <= b.bottom() && b.top() <= a.bottom();
}

}  // namespace

QSize GrowToTexts(std::vector<PlacedControl>& controls, QSize templateSize) {
  const std::vector<PlacedControl> given = controls;
  std::vector<QSize> needs(controls.size());
  for (std::size_t i = 0; i < controls.size(); ++i) {
    needs[i] =
        controls[i].panel ? controls[i].rect.size() : Needs(*controls[i].widget, controls[i].rect);
  }
  // Down: everything that starts below a grown control moves by its growth; a panel's
  // bottom moves with the growth of what stands inside it.
  const auto growthAbove = [&](int y) {
    int sum = 0;
    for (std::size_t j = 0; j < given.size(); ++j) {
      if (!given[j].panel && given[j].rect.bottom() < y) {
        sum += needs[j].height() - given[j].rect.height();
      }
    }
    return sum;
  };
  for (std::size_t i = 0; i < controls.size(); ++i) {
    const QRect& was = given[i].rect;
    QRect now = was;
    now.moveTop(was.top() + growthAbove(was.top()));
    if (given[i].panel) {
      now.setBottom(was.bottom() + growthAbove(was.bottom() + 1));
    } else {
      now.setSize(needs[i]);
    }
    controls[i].rect = now;
  }
  // Across: a control that grew into its right-hand neighbour on the same rows pushes it
  // along, keeping the gap the template left between them.
  for (std::size_t i = 0; i < controls.size(); ++i) {
    if (controls[i].panel) continue;
    for (std::size_t j = 0; j < controls.size(); ++j) {
      if (j == i || controls[j].panel) continue;
      const QRect& a = given[i].rect;
      const QRect& b = given[j].rect;
      if (b.left() <= a.right() || !RowsMeet(a, b)) continue;
      const int gap = b.left() - a.right();
      const int push = controls[i].rect.right() + gap - controls[j].rect.left();
      if (push > 0) controls[j].rect.translate(push, 0);
    }
  }
  // A panel keeps the margins it had around the controls it framed.
  for (std::size_t p = 0; p < controls.size(); ++p) {
    if (!controls[p].panel) continue;
    for (std::size_t i = 0; i < controls.size(); ++i) {
      if (controls[i].panel || !given[p].rect.contains(given[i].rect)) continue;
      const int margin = given[p].rect.right() - given[i].rect.right();
      controls[p].rect.setRight(
          std::max(controls[p].rect.right(), controls[i].rect.right() + margin));
    }
  }
  // The dialog keeps its margins to the right and below everything in it.
  QRect was, now;
  for (std::size_t i = 0; i < controls.size(); ++i) {
    was |= given[i].rect;
    now |= controls[i].rect;
  }
  QSize size = templateSize;
  size.setWidth(std::max(size.width(), now.right() + (templateSize.width() - was.right())));
  size.setHeight(std::max(size.height(), now.bottom() + (templateSize.height() - was.bottom())));
  for (const PlacedControl& control : controls) control.widget->setGeometry(control.rect);
  return size;
}

void MirrorPlaces(const std::vector<PlacedControl>& controls, int width) {
  for (const PlacedControl& control : controls) {
    QRect mirrored = control.rect;
    mirrored.moveLeft(width - control.rect.left() - control.rect.width());
    control.widget->setGeometry(mirrored);
  }
}

}  // namespace platform
