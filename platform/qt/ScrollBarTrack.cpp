#include "platform/qt/ScrollBarTrack.h"

#include <QPaintDevice>
#include <QPainter>
#include <QWidget>
#include <cmath>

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
  KeepThumb(option, widget);
}

void ScrollBarTrack::KeepThumb(const QStyleOptionSlider& option, const QWidget* widget) {
  thumb_ = QImage();
  const bool horizontal = option.orientation == Qt::Horizontal;
  const qreal ratio = key_.ratio;
  const int length = horizontal ? track_.width() : track_.height();
  const int across = horizontal ? track_.height() : track_.width();
  // The track is Format_RGB32: one QRgb a pixel, rows bytesPerLine apart.
  const auto at = [&](int along, int k) {
    const int x = horizontal ? along : k;
    const int y = horizontal ? k : along;
    return reinterpret_cast<const QRgb*>(track_.constScanLine(y))[x];
  };
  const auto sameLine = [&](int a, int b) {
    for (int k = 0; k < across; ++k) {
      if (at(a, k) != at(b, k)) return false;
    }
    return true;
  };
  // The stretch of identical lines around the middle, in device pixels, then in whole
  // logical pixels inside it, as the bar's own coordinates.
  const int middle = length / 2;
  int first = middle;
  while (first > 0 && sameLine(first - 1, middle)) --first;
  int last = middle;
  while (last + 1 < length && sameLine(last + 1, middle)) ++last;
  const int origin = horizontal ? option.rect.left() : option.rect.top();
  alongFirst_ = origin + static_cast<int>(std::ceil(first / ratio));
  alongLast_ = origin + static_cast<int>(std::floor((last + 1) / ratio)) - 1;

  // The thumb drawn at two places in the stretch must come out the same.
  const auto thumbAt = [&](int value) {
    QStyleOptionSlider at = option;
    at.sliderPosition = at.sliderValue = value;
    return at;
  };
  const long long span = static_cast<long long>(option.maximum) - option.minimum;
  const QStyleOptionSlider one = thumbAt(static_cast<int>(option.minimum + span / 3));
  const QStyleOptionSlider two = thumbAt(static_cast<int>(option.minimum + 2 * span / 3));
  const QRect thumbOne = ThumbOf(one, key_.style, widget);
  const QRect thumbTwo = ThumbOf(two, key_.style, widget);
  constexpr int m = kThumbMargin;
  const QRect boxOne = thumbOne.adjusted(-m, -m, m, m) & option.rect;
  const QRect boxTwo = thumbTwo.adjusted(-m, -m, m, m) & option.rect;
  thumbBox_ = boxOne;
  keptThumb_ = thumbOne;
  if (thumbOne.size() != thumbTwo.size() || boxOne.topLeft() == boxTwo.topLeft() ||
      ThumbBox(thumbOne).isEmpty() || ThumbBox(thumbTwo) != boxTwo) {
    return;
  }
  const auto drawn = [&](const QStyleOptionSlider& at, const QRect& box) {
    QImage image = track_.copy();
    image.setDevicePixelRatio(ratio);
    {
      QPainter painter(&image);
      painter.translate(-option.rect.topLeft());
      QStyleOptionSlider thumb = at;
      thumb.subControls = QStyle::SC_ScrollBarSlider;
      key_.style->drawComplexControl(QStyle::CC_ScrollBar, &thumb, &painter, widget);
    }
    const QRect device(((box.topLeft() - option.rect.topLeft()) * ratio),
                       (QSizeF(box.size()) * ratio).toSize());
    QImage part = image.copy(device);
    part.setDevicePixelRatio(ratio);
    return part;
  };
  QImage pictureOne = drawn(one, boxOne);
  if (pictureOne != drawn(two, boxTwo)) return;
  thumb_ = std::move(pictureOne);
}

QRect ScrollBarTrack::ThumbBox(const QRect& thumb) const {
  if (thumb.size() != keptThumb_.size()) return {};
  const QRect box = thumbBox_.translated(thumb.topLeft() - keptThumb_.topLeft());
  const bool horizontal = key_.orientation == Qt::Horizontal;
  const int from = horizontal ? box.left() : box.top();
  const int to = horizontal ? box.right() : box.bottom();
  if (from < alongFirst_ || to > alongLast_) return {};
  return box;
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
  if (!thumb_.isNull()) {
    const QRect box = ThumbBox(ThumbOf(option, style, widget));
    if (!box.isEmpty()) {
      painter.drawImage(QPointF(box.topLeft()), thumb_);
      return true;
    }
  }
  QStyleOptionSlider thumb = option;
  thumb.subControls = QStyle::SC_ScrollBarSlider;
  style->drawComplexControl(QStyle::CC_ScrollBar, &thumb, &painter, widget);
  return true;
}

}  // namespace platform
