#include "settings/SettingsFormat.h"

#include "settings/SettingsScanner.h"

using settings_detail::SettingsScanner;

SettingsRead ParseSettings(std::string_view text) {
  SettingsScanner scanner;
  for (char c : text) {
    if (scanner.Feed(c)) break;
  }
  scanner.Finish();
  return scanner.Result();
}

std::string FormatSettings(std::int16_t rate) {
  return std::to_string(rate) + "\r\n";
}
