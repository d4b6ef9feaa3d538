#pragma once
// Where the animation rate is kept between runs. The application owns the store and hands
// it to the windows, which never reach the file system themselves: the desktop keeps the
// setting in a file (SettingsFileStore), and another edition may keep the same text
// elsewhere. Both calls come from the windows at fixed steps: Read once while the main
// window is built, before anything shows; Write at Return in the rate window.
#include <cstdint>

#include "settings/SettingsFormat.h"

class SettingsStore {
 public:
  virtual ~SettingsStore() = default;

  // The saved rate, or the error number that ends the program.
  virtual SettingsRead Read() = 0;
  // Keeps `rate`; returns 0 or the error number that ends the program.
  virtual int Write(std::int16_t rate) = 0;
};
