#pragma once
// Plain value types and constants shared by the platform layer and the program.
#include <cstdint>

namespace platform {

struct Rect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  bool Contains(const Rect& inner) const {
    return left <= inner.left && top <= inner.top && inner.right <= right && inner.bottom <= bottom;
  }
  bool Meets(const Rect& other) const {
    return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
  }
  bool operator==(const Rect&) const = default;
};

struct Size {
  int cx = 0;
  int cy = 0;
};

// 0x00BBGGRR, as colour values are written throughout the program.
using ColorRef = std::uint32_t;
constexpr ColorRef RGB(int r, int g, int b) {
  return static_cast<ColorRef>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int GetRValue(ColorRef c) {
  return static_cast<int>(c & 0xFF);
}
constexpr int GetGValue(ColorRef c) {
  return static_cast<int>((c >> 8) & 0xFF);
}
constexpr int GetBValue(ColorRef c) {
  return static_cast<int>((c >> 16) & 0xFF);
}

enum class BkMode { Transparent = 1, Opaque = 2 };
constexpr BkMode TRANSPARENT = BkMode::Transparent;
constexpr BkMode OPAQUE = BkMode::Opaque;

enum class StockBrush { White };
constexpr StockBrush WHITE_BRUSH = StockBrush::White;

// Menu item states.
constexpr unsigned MF_ENABLED = 0;
constexpr unsigned MF_GRAYED = 1;
constexpr unsigned MF_DISABLED = 2;
constexpr unsigned MF_UNCHECKED = 0;
constexpr unsigned MF_CHECKED = 8;

// ShowWindow commands.
constexpr int SW_HIDE = 0;
constexpr int SW_SHOWNORMAL = 1;
constexpr int SW_SHOWMAXIMIZED = 3;

constexpr int SM_CYHSCROLL = 3;

// Help engine commands.
constexpr unsigned HELP_QUIT = 2;
constexpr unsigned HELP_INDEX = 3;

// Message box types and dialog results.
constexpr unsigned MB_OK = 0x00;
constexpr unsigned MB_YESNO = 0x04;
// Save, Don't Save and Cancel, before work would be lost: IDYES saves, IDNO goes on without,
// IDCANCEL (and Escape, and closing the box) stays.
constexpr unsigned MB_SAVEDONTSAVECANCEL = 0x03;
constexpr unsigned MB_ICONQUESTION = 0x20;
constexpr unsigned MB_ICONEXCLAMATION = 0x30;
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

// Private window messages start here.
constexpr unsigned WM_USER = 0x0400;

}  // namespace platform
