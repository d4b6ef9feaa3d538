#pragma once
// Inside the platform layer: a scroll bar's picture without its thumb, kept between paints.
//
// When only the thumb moves, the style would paint the whole bar again, gradients and
// all, for the few pixels that change. A paint away from the bar's arrows can instead put
// back the kept track and have the style draw the thumb alone over it, which gives the
// same pixels: the style draws the track first and the thumb over it, and the arrows,
// drawn last, lie outside the paint. The picture is made again whenever anything that
// could change the track's look changes.
#include <QImage>
#include <QPalette>
#include <QRect>
#include <QRegion>
#include <QStyle>
#include <QStyleOptionSlider>

class QPainter;
class QWidget;

namespace platform {

class ScrollBarTrack {
 public:
  // Paints the bar `option` describes, for a paint of `region` (in the bar's
  // coordinates), from the kept track; false, having painted nothing, when that cannot
  // give the style's own pixels (the pointer is on the bar, a part is pressed, the paint
  // reaches an arrow, or the style leaves some pixels see-through), and the caller has
  // the style paint the whole bar.
  bool Paint(QPainter& painter, const QStyleOptionSlider& option, const QRegion& region,
             const QWidget* widget);

  // How far outside its rectangle a style may draw the thumb (its outline): a move
  // repaints this much around the old and new thumbs.
  static constexpr int kThumbMargin = 2;

  // The area a move of the thumb from `shown` to where `option` puts it must repaint.
  static QRegion MoveArea(const QRect& shown, const QStyleOptionSlider& option,
                          const QWidget* widget);

 private:
  // Everything the track's pixels may depend on: all of the option but the thumb's place.
  struct Key {
    const QStyle* style = nullptr;
    QRect rect;
    qreal ratio = 0;
    QStyle::State state;
    qint64 palette = 0;
    Qt::LayoutDirection direction = Qt::LeftToRight;
    Qt::Orientation orientation = Qt::Horizontal;
    int minimum = 0;
    int maximum = 0;
    int pageStep = 0;
    bool atMinimum = false;
    bool atMaximum = false;
    bool operator==(const Key&) const = default;
  };
  static Key KeyOf(const QStyleOptionSlider& option, const QStyle* style, qreal ratio);
  void Rebuild(const QStyleOptionSlider& option, const QWidget* widget, const Key& key);
  void KeepThumb(const QStyleOptionSlider& option, const QWidget* widget);
  // Where the kept thumb goes for `thumb`, the thumb's rectangle; empty when it cannot.
  QRect ThumbBox(const QRect& thumb) const;

  Key key_;
  bool built_ = false;
  QImage track_;  // null when the style leaves see-through pixels
  // Along most of the groove, every line across the bar is the same, and the style draws
  // the thumb the same wherever it stands there: the thumb with its surroundings, drawn
  // once, then serves for every place in that stretch.
  QImage thumb_;        // null when the style's thumb differs from place to place
  QRect thumbBox_;      // the picture's place for the thumb it was drawn for
  QRect keptThumb_;     // that thumb
  int alongFirst_ = 0;  // the stretch of identical lines, as bar coordinates along it
  int alongLast_ = -1;
};

}  // namespace platform
