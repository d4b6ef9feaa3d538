#pragma once
// A real window prepared for stepping molecules by hand: the piston raised to give a tall
// gas space, the scene painted, every molecule inactive and parked, and helpers to step
// one molecule, to look for its glyph in the backing store and to replay random draws.
#include <cstdint>

#include "animation/MoleculeStep.h"
#include "platform/Random.h"
#include "scene/SceneStyle.h"
#include "tests/common/LabFixture.h"

class StepFixture : public LabFixture {
 protected:
  void SetUp() override {
    LabFixture::SetUp();
    client = window->GetClientRect();
    half = (client.right - client.left) / 2;
    window->lab.PistonHeight = 150;
    window->lab.VesselTop = static_cast<std::int16_t>(client.bottom - 13 - 150);
    window->lab.MoleculeCount = 0;
    window->InvalidateRect(false);
    Repaint();
    // Inactive molecules still move in every frame; parked mid-vessel they stay clear of
    // the places the tests use.
    for (int k = 1; k <= kMoleculeCapacity; ++k) Place(k, half + 150, client.bottom - 40, 1, 1);
    x = half + 60;
    y = client.bottom - 100;
  }

  void Place(int k, int px, int py, int dx, int dy) {
    window->lab.Molecules[k] = {static_cast<std::uint16_t>(px), static_cast<std::uint16_t>(py),
                            static_cast<std::int16_t>(dx), static_cast<std::int16_t>(dy)};
  }

  // One StepMolecule outside a frame; returns the partner found (0 for none).
  int StepOne(int i) {
    platform::DeviceContext dc = window->GetDC();
    dc.SetBkMode(platform::TRANSPARENT);
    const int partner = animation::StepMolecule(window->Frame(dc), window->lab.Molecules, i);
    window->ReleaseDC(dc);
    return partner;
  }

  // One AnimateFrame that is sure to draw: a rate of 0 makes every message a frame.
  void Frame() {
    window->RateWin->Rate = 0;
    window->AnimateFrame();
  }

  int CountPixels(int left, int top, int right, int bottom, platform::ColorRef color) const {
    int n = 0;
    for (int py = top; py < bottom; ++py) {
      for (int px = left; px < right; ++px) n += Pixel(px, py) == color ? 1 : 0;
    }
    return n;
  }
  // Blue pixels in the box a glyph at (gx, gy) covers.
  int BlueAt(int gx, int gy) const {
    return CountPixels(gx, gy, gx + window->lab.GlyphWidth, gy + window->lab.GlyphHeight,
                       scene::kMoleculeBlue);
  }
  void DrawBlueGlyph(int gx, int gy) {
    platform::DeviceContext dc = window->GetDC();
    dc.SetBkMode(platform::TRANSPARENT);
    dc.SetTextColor(scene::kMoleculeBlue);
    dc.TextOut(gx, gy, scene::kMoleculeGlyph);
    window->ReleaseDC(dc);
  }

  // The magnitudes a collision draws: pairs from 0..n-1 until neither is 0.
  struct Pair {
    int a = 0;
    int b = 0;
  };
  static Pair DrawPair(int n) {
    Pair p;
    do {
      p.a = platform::Random(n);
      p.b = platform::Random(n);
    } while (p.a == 0 || p.b == 0);
    return p;
  }

  const Molecule& M(int k) const { return window->lab.Molecules[k]; }

  platform::Rect client;
  int half = 0;
  int x = 0;  // a free place inside the gas space
  int y = 0;
};
