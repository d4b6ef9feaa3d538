#pragma once
// Text kept for the life of a browser tab: it survives a reload of the page, a new address
// in the same tab and the program started again inside it, and goes with the tab, so that
// neither another tab nor the next user of a shared computer ever sees it. Only the page
// keeps such text; the desktop keeps none (it asks before its work is lost instead). The
// store is a bound function set, as saving is: the program uses the standard one and tests
// bind their own.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

enum class KeepResult {
  Kept,
  // This edition keeps nothing for a session; nobody need be told.
  NotKept,
  // The browser refused: storage turned off by a policy, or full.
  Refused,
};

struct SessionStore {
  std::function<std::optional<std::string>(std::string_view key)> read;
  std::function<KeepResult(std::string_view key, std::string_view text)> write;
  std::function<void(std::string_view key)> remove;
  // Seconds since the epoch: a time that goes on across a reload, as the lab's clock does not.
  std::function<double()> wallSeconds;
};

void BindSessionStore(SessionStore store);
SessionStore StandardSessionStore();

std::optional<std::string> SessionRead(std::string_view key);
KeepResult SessionWrite(std::string_view key, std::string_view text);
void SessionRemove(std::string_view key);
double WallSeconds();

// Whether there is work that leaving the page would lose: the page then has the browser ask
// before it goes. The desktop asks through the program's own box and ignores this.
void SetUnsavedWork(bool unsaved);

}  // namespace platform
