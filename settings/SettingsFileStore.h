#pragma once
// The desktop's store: the settings file, named relative to the current folder at each
// call, as the program has always found it.
#include <string>

#include "settings/SettingsStore.h"

class SettingsFileStore final : public SettingsStore {
 public:
  explicit SettingsFileStore(std::string path = kSettingsFileName);

  SettingsRead Read() override;
  int Write(std::int16_t rate) override;

 private:
  std::string path_;
};
