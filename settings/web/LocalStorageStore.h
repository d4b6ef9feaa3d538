#pragma once
// The browser edition's store: the page's local storage, under the settings file's name
// and in the file's own text, read and written through the page.
//
// A browser may keep no storage for the page at all (a school's policy, a private window
// in some browsers) or refuse a write when the site's share is full. Unlike a broken
// file on the desktop, neither is something ending the program could help, so neither
// ends it: storage that cannot be read starts with the first rate, as a first visit does,
// and a refused write shows the error box with its number and leaves the stored text as
// it was, while the new rate holds until the page is left.
#include "settings/SettingsStore.h"

class LocalStorageStore final : public SettingsStore {
 public:
  SettingsRead Read() override;
  // Returns 0 also after a refused write, once its error box is closed.
  int Write(std::int16_t rate) override;
};
