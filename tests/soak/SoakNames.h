#pragma once
// Names shared by the random-input test's parts: the four bars of the main window by
// index, and the scroll actions, for the event log.
#include <array>

namespace soak {

constexpr int kVolumeBar = 0;
constexpr int kMolesBar = 1;
constexpr int kTemperatureBar = 2;
constexpr int kPressureBar = 3;
constexpr std::array<const char*, 4> kBarNames{"volume", "moles", "temperature", "pressure"};
// In the order of platform::ScrollBar::Action.
constexpr std::array<const char*, 8> kActionNames{"LineLeft", "LineRight", "PageLeft", "PageRight",
                                                  "Left",     "Right",     "Thumb",    "EndScroll"};

}  // namespace soak
