#include "platform/EllipseStamps.h"

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <utility>

#include "platform/BackingStore.h"
#include "platform/Raster.h"
#include "platform/qt/QtPixels.h"

namespace platform {
namespace {

constexpr QRgb kUntouched = 0xFF808080u;

// The pen runs along the middle of the box's outer ring of pixels, so the outline stays
// inside the box; painted at `scale`, the pen is one logical pixel wide.
void PaintEllipse(QPainter& painter, double left, double top, double width, double height) {
  painter.setRenderHint(QPainter::Antialiasing, false);
  QPen pen(Qt::black);
  pen.setWidthF(1.0);
  painter.setPen(pen);
  painter.setBrush(Qt::white);
  painter.drawEllipse(QRectF(left + 0.5, top + 0.5, width - 1.0, height - 1.0));
}

}  // namespace

Stamp MakeEllipseStamp(int width, int height, int scale) {
  const auto canvas = [&] {
    QImage image(width * scale, height * scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(kUntouched);
    return image;
  };
  // The outline as the painter strokes it. The stroke alone can miss the ends of flat
  // ellipses and vanishes in tiny boxes, so the edge of the box's inscribed ellipse (its
  // pixels less than one logical pixel from the outside) is outline too: the ring is
  // then closed and touches all four sides of the box.
  QImage stroked = canvas();
  {
    QPainter painter(&stroked);
    PaintEllipse(painter, 0, 0, width, height);
  }
  const int w = stroked.width();
  const int h = stroked.height();
  // Pixel centres inside the inscribed ellipse (the painter's aliased fill is offset by
  // half a pixel, so it cannot tell which pixels the ellipse covers).
  const auto inside = [&](int x, int y) {
    if (x < 0 || y < 0 || x >= w || y >= h) return false;
    const double dx = (x + 0.5 - w / 2.0) / (w / 2.0);
    const double dy = (y + 0.5 - h / 2.0) / (h / 2.0);
    return dx * dx + dy * dy <= 1.0;
  };
  const auto onEdge = [&](int x, int y) {
    for (int d = 1; d <= scale; ++d) {
      if (!inside(x - d, y) || !inside(x + d, y) || !inside(x, y - d) || !inside(x, y + d)) {
        return true;
      }
    }
    return false;
  };
  const auto ink = [&](int x, int y) {
    const QRgb painted = stroked.pixel(x, y);
    if (painted == raster::kBlack || (inside(x, y) && onEdge(x, y))) return Stamp::kForeground;
    if (painted == raster::kWhite || inside(x, y)) return Stamp::kBackground;
    return -1;
  };
  // Mirror the top-left quarter (with the middle row and column of odd sizes) onto the
  // other three: the rasteriser is not symmetric and a dot should be.
  QImage round(w, h, QImage::Format_RGB32);
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<QRgb*>(round.scanLine(y));
    for (int x = 0; x < w; ++x) {
      const int i = ink(std::min(x, w - 1 - x), std::min(y, h - 1 - y));
      row[x] = i == Stamp::kForeground   ? raster::kBlack
               : i == Stamp::kBackground ? raster::kWhite
                                         : kUntouched;
    }
  }
  return StampOfImage(round, 0, 0, [](QRgb pixel) {
    if (pixel == raster::kBlack) return Stamp::kForeground;
    if (pixel == raster::kWhite) return Stamp::kBackground;
    return -1;
  });
}

void DrawLargeEllipse(BackingStore& store, int left, int top, std::int64_t width,
                      std::int64_t height) {
  // The image carries the scale as its device pixel ratio, so the painter takes
  // logical coordinates like the stamp's canvas does.
  QImage image = ImageOf(store);
  QPainter painter(&image);
  PaintEllipse(painter, left, top, static_cast<double>(width), static_cast<double>(height));
}

}  // namespace platform
