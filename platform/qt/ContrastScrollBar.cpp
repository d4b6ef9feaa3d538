/*
 * Paints a scroll bar in the contrast colours: a white track, framed arrow buttons holding black
 * triangles, a dark thumb with a black border, and a black frame round the whole bar. Each part's
 * rectangle comes from the style's subControlRect, so the painted parts sit where the style lays
 * them out. Later fills cover earlier ones, which is why the bar's own frame is drawn last.
 */
#include "platform/qt/ContrastScrollBar.h"

#include <QPainter>
#include <QPolygon>
#include <QStyle>

#include "platform/qt/ContrastColours.h"

namespace platform {
namespace {

// A solid triangle in `box` pointing away from the bar's middle, as an arrow's button shows.
void Arrow(QPainter& painter, const QRect& box, const QRect& bar, bool horizontal) {
  if (box.isEmpty()) return;
  const QPoint c = box.center();
  constexpr int kHalf = 4;  // the triangle is 2 * kHalf + 1 pixels across and kHalf deep
  QPolygon triangle;
  if (horizontal) {
    // For a box left of the bar's middle, tip is -2: the point sits 2 pixels left of centre and
    // the base 2 pixels right, spanning 9 rows, so the arrow points left.
    const int tip = c.x() < bar.center().x() ? -kHalf / 2 : kHalf / 2;
    triangle << QPoint(c.x() + tip, c.y()) << QPoint(c.x() - tip, c.y() - kHalf)
             << QPoint(c.x() - tip, c.y() + kHalf);
  } else {
    const int tip = c.y() < bar.center().y() ? -kHalf / 2 : kHalf / 2;
    triangle << QPoint(c.x(), c.y() + tip) << QPoint(c.x() - kHalf, c.y() - tip)
             << QPoint(c.x() + kHalf, c.y() - tip);
  }
  painter.setPen(contrast::kFrame);
  painter.setBrush(contrast::kFrame);
  painter.drawPolygon(triangle);
}

// A one-pixel black frame just inside `box`.
void Frame(QPainter& painter, const QRect& box) {
  painter.setPen(Qt::NoPen);
  painter.setBrush(Qt::NoBrush);
  // QRect::bottom() and right() are the last pixel inside the box, so all four lines stay within
  // it.
  painter.fillRect(QRect(box.left(), box.top(), box.width(), 1), contrast::kFrame);
  painter.fillRect(QRect(box.left(), box.bottom(), box.width(), 1), contrast::kFrame);
  painter.fillRect(QRect(box.left(), box.top(), 1, box.height()), contrast::kFrame);
  painter.fillRect(QRect(box.right(), box.top(), 1, box.height()), contrast::kFrame);
}

}  // namespace

void PaintContrastBar(QPainter& painter, const QStyleOptionSlider& option, const QStyle* style,
                      const QWidget* widget) {
  const auto part = [&](QStyle::SubControl control) {
    return style->subControlRect(QStyle::CC_ScrollBar, &option, control, widget);
  };
  const bool horizontal = option.orientation == Qt::Horizontal;
  const QRect bar = option.rect;
  // Antialiasing off keeps the one-pixel frames and the triangles' edges solid.
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.fillRect(bar, contrast::kTrack);
  for (const QRect& arrow :
       {part(QStyle::SC_ScrollBarSubLine), part(QStyle::SC_ScrollBarAddLine)}) {
    Frame(painter, arrow);
    Arrow(painter, arrow, bar, horizontal);
  }
  const QRect thumb = part(QStyle::SC_ScrollBarSlider);
  if (!thumb.isEmpty()) {
    painter.fillRect(thumb, contrast::kThumb);
    Frame(painter, thumb);
  }
  Frame(painter, bar);
}

}  // namespace platform
