#include "settings/web/LocalStorageStore.h"

#include <string>

#include "platform/web/PageImports.h"

namespace {
// The reader never looks further (ParseSettings): a longer text is handed over cut there,
// and gives the answer its whole would give, as the desktop's file does.
constexpr int kReadLimit = static_cast<int>(kSettingsReadLimit);
// No entry yet, or no storage to read: the rate the program has always started with.
constexpr std::int16_t kFirstRate = 50;

// Why the page could not write, as it reports it.
constexpr int kRefusedFull = 1;
constexpr int kRefusedByPolicy = 2;

// The numbers the desktop gives for the same causes: a full disk is a write error (101),
// a file the user may not write is access denied (5). A policy that turns storage off is
// the second kind: nothing is wrong with the machine, the user is not allowed.
int ErrorNumberFor(int refusal) {
  switch (refusal) {
    case kRefusedByPolicy:
      return kErrorAccessDenied;
    case kRefusedFull:
    default:
      return kErrorDiskWrite;
  }
}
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
  const int refusal = molvap_page_setting_write(text.data(), static_cast<int>(text.size()));
  return refusal == 0 ? 0 : ErrorNumberFor(refusal);
}

int LocalStorageStore::Reset() {
  return Write(kFirstRate);
}
