#pragma once
// The browser edition's store: the page's local storage, under the settings file's name
// and in the file's own text, read and written through the page.
#include "settings/SettingsStore.h"

class LocalStorageStore final : public SettingsStore {
 public:
  SettingsRead Read() override;
  int Write(std::int16_t rate) override;
};
