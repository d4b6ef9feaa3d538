#pragma once
// Drawing into a window's backing store. A context holds only drawing state (colours,
// background mode, current position); several may be alive for one window at once, and
// what one draws stays until something is drawn over it.
//
// Semantics the program relies on:
// - LineTo leaves out its end point and moves the current position there; it draws in the
//   pen's colour, black unless set.
// - FillRect and FillSolidRect leave out the right and bottom edges.
// - Ellipse fills its box (right and bottom excluded) with white and outlines it in black.
// - TextOut places the text's top-left corner at (x, y) in the fixed default font, in the
//   current text colour; an opaque background fills the text's extent with white first.
// - Nothing is anti-aliased. Everything is clipped to the backing store.
#include <memory>
#include <string_view>

#include "platform/Types.h"

namespace platform {

class BackingStore;
class Bitmap;

class DeviceContext {
 public:
  explicit DeviceContext(std::shared_ptr<BackingStore> store);
  DeviceContext(const DeviceContext&) = delete;
  DeviceContext& operator=(const DeviceContext&) = delete;
  DeviceContext(DeviceContext&&) noexcept;
  DeviceContext& operator=(DeviceContext&&) noexcept;
  ~DeviceContext();

  BkMode SetBkMode(BkMode mode);  // returns the previous mode
  BkMode GetBkMode() const { return bkMode_; }
  ColorRef SetTextColor(ColorRef color);  // returns the previous colour
  ColorRef GetTextColor() const { return textColor_; }
  ColorRef SetPenColor(ColorRef color);  // returns the previous colour

  void TextOut(int x, int y, std::string_view text);
  Size GetTextExtent(std::string_view text) const;
  void MoveTo(int x, int y);
  void LineTo(int x, int y);
  void Ellipse(int left, int top, int right, int bottom);
  void FillRect(const Rect& rect, StockBrush brush);
  void FillSolidRect(const Rect& rect, ColorRef color);
  // Copies `width` x `height` pixels of `bitmap` from (srcX, srcY) to (x, y).
  void BitBlt(int x, int y, int width, int height, const Bitmap& bitmap, int srcX = 0,
              int srcY = 0);

  // Window::ReleaseDC hands the context back; drawing with it afterwards is a fault in the
  // caller and stops the program.
  void Release() { released_ = true; }

 private:
  std::shared_ptr<BackingStore> store_;
  BkMode bkMode_ = BkMode::Opaque;
  ColorRef textColor_ = RGB(0, 0, 0);
  ColorRef penColor_ = RGB(0, 0, 0);
  int penX_ = 0;
  int penY_ = 0;
  bool released_ = false;
};

}  // namespace platform
