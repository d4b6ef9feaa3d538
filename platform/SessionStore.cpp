// The bound session store; each implementation of the platform layer defines the standard
// one (StandardSessionStore) and SetUnsavedWork.
#include "platform/SessionStore.h"

#include <utility>

namespace platform {
namespace {

// Never destroyed: the program may still keep its table while it exits.
SessionStore& Bound() {
  static auto* store = new SessionStore;
  return *store;
}

// The bound store, or the standard one where nothing was bound.
SessionStore Current() {
  SessionStore store = Bound();
  if (!store.read || !store.write || !store.remove || !store.wallSeconds)
    store = StandardSessionStore();
  return store;
}

}  // namespace

void BindSessionStore(SessionStore store) {
  Bound() = std::move(store);
}

std::optional<std::string> SessionRead(std::string_view key) {
  return Current().read(key);
}

KeepResult SessionWrite(std::string_view key, std::string_view text) {
  return Current().write(key, text);
}

void SessionRemove(std::string_view key) {
  Current().remove(key);
}

double WallSeconds() {
  return Current().wallSeconds();
}

}  // namespace platform
