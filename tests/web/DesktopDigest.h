#pragma once
// What the desktop halves of the page's picture checks share: the offscreen screen they run
// on, the digest of a window's picture that the page computes the same way over its copy of
// the store, and a key pressed on a bar as the bar's own key handling presses it.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/Application.h"
#include "platform/Controls.h"
#include "platform/Types.h"
#include "platform/Window.h"

// The desktop on the offscreen screen that `config` describes (the desktop tests' own when
// null), set before the application is made.
inline void UseOffscreenScreen(const char* config = nullptr) {
  const std::string screen =
      std::string("offscreen:configfile=") + (config ? config : MOLVAP_TEST_SCREEN_CONFIG);
  setenv("QT_QPA_PLATFORM", screen.c_str(), 1);
}

// FNV-1a over the red, green and blue bytes of the client area, row by row.
inline std::uint32_t Digest(const platform::Window& window) {
  const platform::Rect client = window.GetClientRect();
  std::uint32_t hash = 2166136261u;
  auto add = [&hash](int byte) {
    hash ^= static_cast<std::uint32_t>(byte);
    hash *= 16777619u;
  };
  for (int y = client.top; y < client.bottom; ++y) {
    for (int x = client.left; x < client.right; ++x) {
      const platform::ColorRef pixel = window.PixelAt(x, y);
      add(platform::GetRValue(pixel));
      add(platform::GetGValue(pixel));
      add(platform::GetBValue(pixel));
    }
  }
  return hash;
}

// `times` presses on a bar, each ending its scroll, with what they post handled in between.
inline void Press(platform::Application& application, platform::ScrollBar& bar,
                  platform::ScrollBar::Action action, int times) {
  for (int i = 0; i < times; ++i) {
    bar.UserAction(action);
    bar.UserAction(platform::ScrollBar::Action::EndScroll);
    application.ProcessPending();
  }
}
