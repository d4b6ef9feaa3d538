#pragma once
// Helpers for the drawing tests: a backing store to draw on and pictures of its pixels
// as text, so that an expected shape can be written out as it looks.
#include <QImage>
#include <memory>
#include <string>
#include <vector>

#include "platform/BackingStore.h"
#include "platform/DeviceContext.h"
#include "platform/qt/QtPixels.h"

namespace drawing_test {

constexpr QRgb kWhite = 0xFFFFFFFFu;
constexpr QRgb kBlack = 0xFF000000u;
// A colour no primitive draws with, to see which pixels a white fill touched.
constexpr QRgb kMarker = 0xFF808080u;

inline std::shared_ptr<platform::BackingStore> MakeStore(int width, int height, double dpr = 1.0,
                                                         QRgb background = kWhite) {
  auto store = std::make_shared<platform::BackingStore>();
  store->Resize(width, height, dpr);
  ImageOf(*store).fill(background);
  return store;
}

// The device pixel at (x, y).
inline QRgb Device(const platform::BackingStore& store, int x, int y) {
  return store.Pixels().At(x, y);
}

// The pixel of logical (x, y): the top-left device pixel of its square.
inline QRgb Logical(const platform::BackingStore& store, int x, int y) {
  return Device(store, x * store.Scale(), y * store.Scale());
}

// Device pixels of [left, right) x [top, bottom) as rows of characters: '#' black,
// 'w' white, '.' the marker, 'r' pure red, '?' anything else.
inline std::vector<std::string> Picture(const platform::BackingStore& store, int left, int top,
                                        int right, int bottom) {
  std::vector<std::string> rows;
  for (int y = top; y < bottom; ++y) {
    std::string row;
    for (int x = left; x < right; ++x) {
      switch (Device(store, x, y)) {
        case kBlack:
          row += '#';
          break;
        case kWhite:
          row += 'w';
          break;
        case kMarker:
          row += '.';
          break;
        case 0xFFFF0000u:
          row += 'r';
          break;
        default:
          row += '?';
          break;
      }
    }
    rows.push_back(row);
  }
  return rows;
}

inline std::vector<std::string> WholePicture(const platform::BackingStore& store) {
  return Picture(store, 0, 0, store.Pixels().Width(), store.Pixels().Height());
}

// Number of device pixels of `color` in the whole store.
inline int Count(const platform::BackingStore& store, QRgb color) {
  int count = 0;
  for (int y = 0; y < store.Pixels().Height(); ++y) {
    for (int x = 0; x < store.Pixels().Width(); ++x) count += Device(store, x, y) == color;
  }
  return count;
}

}  // namespace drawing_test
