#include "settings/SettingsFileStore.h"

#include <utility>

#include "settings/SettingsFile.h"

SettingsFileStore::SettingsFileStore(std::string path) : path_(std::move(path)) {}

SettingsRead SettingsFileStore::Read() {
  return ReadSettings(path_);
}

int SettingsFileStore::Write(std::int16_t rate) {
  return WriteSettings(rate, path_);
}
