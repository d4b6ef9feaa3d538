// The page keeps the choices in local storage under an entry of their own (web/main.js).
#include "platform/Preferences.h"

#include "platform/web/PageImports.h"

namespace platform {

std::optional<std::string> ReadPreferences() {
  int length = molvap_page_preferences_read(nullptr, 0);
  if (length < 0) return std::nullopt;
  std::string text(static_cast<std::size_t>(length), '\0');
  length = molvap_page_preferences_read(text.data(), static_cast<int>(text.size()));
  if (length < 0) return std::nullopt;
  if (static_cast<std::size_t>(length) < text.size()) text.resize(static_cast<std::size_t>(length));
  return text;
}

bool WritePreferences(std::string_view text) {
  return molvap_page_preferences_write(text.data(), static_cast<int>(text.size())) == 0;
}

}  // namespace platform
