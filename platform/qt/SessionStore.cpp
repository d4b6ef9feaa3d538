// The desktop keeps nothing for a session: a desktop program's table lives as long as the
// program, which asks before it ends with rows unsaved.
#include <chrono>

#include "platform/SessionStore.h"

namespace platform {

SessionStore StandardSessionStore() {
  return {
      [](std::string_view) -> std::optional<std::string> { return std::nullopt; },
      [](std::string_view, std::string_view) { return KeepResult::NotKept; },
      [](std::string_view) {},
      [] {
        return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch())
            .count();
      }};
}

void SetUnsavedWork(bool) {}

}  // namespace platform
