#pragma once
// The browser edition's store: the page's local storage, under the settings file's name
// and in the file's own text, read and written through the page.
//
// A browser may keep no storage for the page at all (a school's policy, a private window
// in some browsers) or refuse a write when the site's share is full. Storage that cannot
// be read starts with the first rate, as a first visit does, so that such a browser can
// still run the lab. A refused write is numbered as the desktop numbers the same cause (a
// full disk, a file the user may not write), and Return ends the program with it as the
// desktop does; the stored text stays as it was.
#include "settings/SettingsStore.h"

class LocalStorageStore final : public SettingsStore {
 public:
  SettingsRead Read() override;
  // 0, or the error number for the cause of a refused write.
  int Write(std::int16_t rate) override;
  // Puts back the rate a first visit starts with, in place of a stored text that stops the
  // program at every start: the page offers it then, and does it only when the user asks.
  int Reset();
};
