#include "platform/qt/ScrollBarTrack.h"

#include <QPaintDevice>
#include <QPainter>
#include <QWidget>

namespace platform {

namespace {

QRect ThumbOf(const QStyleOptionSlider& option, const QStyle* style, const QWidget* widget) {
  return style->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, widget);
}

bool EveryPixelOpaque(const QImage& image) {
  for (int y = 0; y < image.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      if (qAlpha(row[x]) != 255) return false;
    }
  }
  return true;
}

}  // namespace

QRegion ScrollBarTrack::MoveArea(const QRect& shown, const QStyleOptionSlider& option,
                                 const QWidget* widget) {
  constexpr int m = kThumbMargin;
  QRegion area = shown.adjusted(-m, -m, m, m);
  area += ThumbOf(option, widget->style(), widget).adjusted(-m, -m, m, m);
  return area & option.rect;
}

ScrollBarTrack::Key ScrollBarTrack::KeyOf(const QStyleOptionSlider& option, const QStyle* style,
                                          qreal ratio) {
  Key key;
  key.style = style;
  key.rect = option.rect;
  key.ratio = ratio;
  key.state = option.state;
  key.palette = option.palette.cacheKey();
  key.direction = option.direction;
  key.orientation = option.orientation;
  key.minimum = option.minimum;
  key.maximum = option.maximum;
  key.pageStep = option.pageStep;
  // A style may grey an arrow while the thumb stands at its end.
  key.atMinimum = option.sliderPosition <= option.minimum;
  key.atMaximum = option.sliderPosition >= option.maximum;
  return key;
}

void ScrollBarTrack::Rebuild(const QStyleOptionSlider& option, const QWidget* widget,
                             const Key& key) {
  key_ = key;
  built_ = true;
  track_ = QImage();
  if (option.rect.isEmpty()) return;
  QImage image((QSizeF(option.rect.size()) * key.ratio).toSize(),
               QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(key.ratio);
  image.fill(Qt::transparent);
  {
    QPainter painter(&image);
    painter.translate(-option.rect.topLeft());
    QStyleOptionSlider track = option;
    track.subControls =
        QStyle::SubControls(QStyle::SC_All) & ~QStyle::SubControls(QStyle::SC_ScrollBarSlider);
    key.style->drawComplexControl(QStyle::CC_ScrollBar, &track, &painter, widget);
  }
  // Put back over the widget's own background, a see-through pixel would blend with what
  // lies beneath differently from the style's paint.
  if (!EveryPixelOpaque(image)) return;
  track_ = image.convertToFormat(QImage::Format_RGB32);
}

bool ScrollBarTrack::Paint(QPainter& painter, const QStyleOptionSlider& option,
                           const QRegion& region, const QWidget* widget) {
  const QStyle* style = widget->style();
  // The pointer's and the button's parts are drawn in their own colours, over the track.
  if (option.activeSubControls != QStyle::SC_None ||
      (option.state & (QStyle::State_Sunken | QStyle::State_MouseOver))) {
    return false;
  }
  if (style->styleHint(QStyle::SH_ScrollBar_Transient, &option, widget)) return false;
  for (const QStyle::SubControl arrow :
       {QStyle::SC_ScrollBarSubLine, QStyle::SC_ScrollBarAddLine}) {
    if (region.intersects(style->subControlRect(QStyle::CC_ScrollBar, &option, arrow, widget))) {
      return false;
    }
  }
  const qreal ratio = painter.device() ? painter.device()->devicePixelRatio() : 1.0;
  const Key key = KeyOf(option, style, ratio);
  if (!built_ || !(key == key_)) Rebuild(option, widget, key);
  if (track_.isNull()) return false;

  painter.drawImage(QPointF(option.rect.topLeft()), track_);
  QStyleOptionSlider thumb = option;
  thumb.subControls = QStyle::SC_ScrollBarSlider;
  style->drawComplexControl(QStyle::CC_ScrollBar, &thumb, &painter, widget);
  return true;
}

}  // namespace platform
