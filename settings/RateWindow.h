#pragma once
// The rate window: one speed bar, its number, and Return, which saves the rate in the
// store the application handed over.
#include <cstdint>
#include <memory>

#include "platform/Controls.h"
#include "platform/Window.h"
#include "settings/SettingsStore.h"

class RateWindow : public platform::Window {
 public:
  RateWindow(platform::Window* parent, std::int16_t rate, SettingsStore& settings);
  ~RateWindow() override;

  void Paint(platform::DeviceContext& dc) override;
  void OnCommand(int commandId) override;
  void OnChildNotify(int controlId) override;

  void RateBarChanged();
  void Return();
  // Change Rate: the bar set from the stored rate, and the window shown over the lower
  // right quarter of its owner's client area `ownerClient` (settings/ChangeRate.cpp).
  void ShowOver(const platform::Rect& ownerClient);

  std::unique_ptr<platform::ScrollBar> RateBar;
  std::unique_ptr<platform::StaticText> RateText;
  std::int16_t Rate;

 private:
  SettingsStore& settings_;
};
