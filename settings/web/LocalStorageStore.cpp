#include "settings/web/LocalStorageStore.h"

#include <string>

#include "platform/web/PageImports.h"

namespace {
// Longer texts are read only this far, as the desktop reads only the file's beginning.
constexpr int kReadLimit = 64 * 1024;
// No entry yet: the rate the program has always started with.
constexpr std::int16_t kFirstRate = 50;
}  // namespace

SettingsRead LocalStorageStore::Read() {
  std::string text(kReadLimit, '\0');
  const int length = molvap_page_setting_read(text.data(), kReadLimit);
  if (length < 0) return {kFirstRate, 0};
  text.resize(static_cast<std::size_t>(length < kReadLimit ? length : kReadLimit));
  return ParseSettings(text);
}

int LocalStorageStore::Write(std::int16_t rate) {
  const std::string text = FormatSettings(rate);
  return molvap_page_setting_write(text.data(), static_cast<int>(text.size())) == 0
             ? 0
             : kErrorDiskWrite;
}
