// The page keeps a session's text in the tab's session storage (web/main.js).
#include "platform/SessionStore.h"

#include <string>

#include "platform/web/PageImports.h"

namespace platform {
namespace {

// What the page answers for a write: 0 kept, anything else refused (full, turned off).
constexpr int kKept = 0;

std::optional<std::string> Read(std::string_view key) {
  std::string text;
  int length = molvap_page_session_read(key.data(), static_cast<int>(key.size()), nullptr, 0);
  if (length < 0) return std::nullopt;
  // The entry may change between the two calls only if another script writes it; the
  // second answer is the one taken, whatever its length.
  text.resize(static_cast<std::size_t>(length));
  length = molvap_page_session_read(key.data(), static_cast<int>(key.size()), text.data(),
                                    static_cast<int>(text.size()));
  if (length < 0) return std::nullopt;
  if (static_cast<std::size_t>(length) < text.size()) text.resize(static_cast<std::size_t>(length));
  return text;
}

}  // namespace

SessionStore StandardSessionStore() {
  return {Read,
          [](std::string_view key, std::string_view text) {
            return molvap_page_session_write(key.data(), static_cast<int>(key.size()), text.data(),
                                             static_cast<int>(text.size())) == kKept
                       ? KeepResult::Kept
                       : KeepResult::Refused;
          },
          [](std::string_view key) {
            molvap_page_session_remove(key.data(), static_cast<int>(key.size()));
          },
          [] { return molvap_page_time_of_day_ms() / 1000.0; }};
}

void SetUnsavedWork(bool unsaved) {
  molvap_page_unsaved_work(unsaved ? 1 : 0);
}

}  // namespace platform
