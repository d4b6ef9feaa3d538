#pragma once
// Inside the platform layer: a region as few rectangles as its shape allows.
//
// Qt keeps a region in horizontal bands: every top and bottom edge anywhere in it splits
// the rectangles beside it, so a tall area next to a short one comes back in three pieces.
// Copying pixels costs Qt the same set-up for each piece, whatever its size.
#include <QRect>
#include <QRegion>
#include <vector>

namespace platform {

// Rectangles that cover `region` exactly, without overlap: Qt's pieces, with each one
// joined to the piece right above it when both have the same left and right edges.
inline std::vector<QRect> RegionColumns(const QRegion& region) {
  std::vector<QRect> columns;
  for (const QRect& piece : region) {
    bool joined = false;
    for (QRect& column : columns) {
      if (column.left() == piece.left() && column.right() == piece.right() &&
          column.bottom() + 1 == piece.top()) {
        column.setBottom(piece.bottom());
        joined = true;
        break;
      }
    }
    if (!joined) columns.push_back(piece);
  }
  return columns;
}

}  // namespace platform
