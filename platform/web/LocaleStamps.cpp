// The page fetches lang/<code>.stamps with the language it shows and hands the bytes over
// before molvap_start (web/language.js). The entries are copied out, so the page's copy
// need not outlive the call. The bytes come over the network, so they are read as untrusted: a file
// that is not whole and valid is refused entirely, and the page then stops at the first text it
// lacks rather than painting garbage.
#include "platform/web/LocaleStamps.h"

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#define MOLVAP_EXPORT(name) extern "C" __attribute__((export_name(#name)))

namespace platform {
namespace {

using StampTable = std::map<std::pair<std::string, int>, StampFileEntry, std::less<>>;

StampTable& Table() {
  static auto* table = new StampTable;
  return *table;
}

}  // namespace

const StampFileEntry* FindLocaleStamp(std::string_view text, int scale) {
  const StampTable& table = Table();
  const auto it = table.find(std::pair<std::string, int>(text, scale));
  return it == table.end() ? nullptr : &it->second;
}

}  // namespace platform

// 1 when the `size` bytes at `bytes` are a whole stamps file, now the program's; 0, and the
// language's stamps stay as they were, for anything else.
MOLVAP_EXPORT(molvap_use_stamps) int molvap_use_stamps(const std::uint8_t* bytes, int size) {
  if (!bytes || size < 0) return 0;
  std::optional<std::vector<platform::StampFileEntry>> entries =
      platform::ReadStampFile(std::span(bytes, static_cast<std::size_t>(size)));
  if (!entries) return 0;
  platform::StampTable table;
  for (platform::StampFileEntry& entry : *entries) {
    std::pair<std::string, int> key{entry.text, entry.scale};
    table.emplace(std::move(key), std::move(entry));
  }
  platform::Table() = std::move(table);
  return 1;
}
