#pragma once
// A store that keeps the setting's text in memory, as an edition without files would,
// and can be told to fail a read or a write with a given error number.
#include <cstdint>
#include <string>

#include "settings/SettingsStore.h"

class MemorySettingsStore final : public SettingsStore {
 public:
  SettingsRead Read() override {
    ++reads;
    if (readError != 0) return {0, readError};
    return ParseSettings(text);
  }
  int Write(std::int16_t rate) override {
    ++writes;
    if (writeError != 0) return writeError;
    text = FormatSettings(rate);
    return 0;
  }

  std::string text = FormatSettings(50);
  int readError = 0;
  int writeError = 0;
  int reads = 0;
  int writes = 0;
};
