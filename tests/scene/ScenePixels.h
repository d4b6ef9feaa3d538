#pragma once
// Reading the scene back from the window's backing store.
#include <string>
#include <vector>

#include "platform/Types.h"
#include "tests/common/LabFixture.h"

class SceneFixture : public LabFixture {
 protected:
  void SetUp() override {
    LabFixture::SetUp();
    client = window->GetClientRect();
    half = (client.right - client.left) / 2;
  }

  void PaintErased() {
    window->InvalidateRect(true);
    Repaint();
  }
  // As the handlers do: everything changing is drawn over something opaque.
  void PaintOver() {
    window->InvalidateRect(false);
    Repaint();
  }

  int Count(int left, int top, int right, int bottom, platform::ColorRef color) const {
    int n = 0;
    for (int y = top; y < bottom; ++y) {
      for (int x = left; x < right; ++x) n += Pixel(x, y) == color ? 1 : 0;
    }
    return n;
  }
  std::vector<platform::ColorRef> Capture(int left, int top, int right, int bottom) const {
    std::vector<platform::ColorRef> pixels;
    for (int y = top; y < bottom; ++y) {
      for (int x = left; x < right; ++x) pixels.push_back(Pixel(x, y));
    }
    return pixels;
  }
  platform::Size Extent(const std::string& text) {
    platform::DeviceContext dc = window->GetDC();
    const platform::Size size = dc.GetTextExtent(text);
    window->ReleaseDC(dc);
    return size;
  }
  void DrawLine(int x0, int y0, int x1, int y1) {
    platform::DeviceContext dc = window->GetDC();
    dc.MoveTo(x0, y0);
    dc.LineTo(x1, y1);
    window->ReleaseDC(dc);
  }

  platform::Rect client;
  int half = 0;
};
