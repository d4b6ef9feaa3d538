#pragma once
// Writes compiled catalogues in the layout msgfmt writes, so that the reader's tests can
// make well-formed files and then break them one field at a time.
#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace tests {

inline void PutWord(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t word,
                    bool bigEndian) {
  for (int i = 0; i < 4; ++i) {
    const int shift = bigEndian ? 24 - 8 * i : 8 * i;
    bytes[at + i] = static_cast<std::uint8_t>(word >> shift);
  }
}

// `entries` are (key, translation); a key with a context is "context\x04English".
inline std::vector<std::uint8_t> MoFile(std::vector<std::pair<std::string, std::string>> entries,
                                        bool bigEndian = false) {
  std::sort(entries.begin(), entries.end());
  const std::size_t count = entries.size();
  const std::size_t originals = 28;
  const std::size_t translations = originals + 8 * count;
  std::size_t strings = translations + 8 * count;
  std::vector<std::uint8_t> bytes(strings);
  PutWord(bytes, 0, 0x950412de, bigEndian);
  PutWord(bytes, 4, 0, bigEndian);
  PutWord(bytes, 8, static_cast<std::uint32_t>(count), bigEndian);
  PutWord(bytes, 12, originals, bigEndian);
  PutWord(bytes, 16, static_cast<std::uint32_t>(translations), bigEndian);
  const auto add = [&](std::size_t table, std::size_t i, const std::string& text) {
    PutWord(bytes, table + 8 * i, static_cast<std::uint32_t>(text.size()), bigEndian);
    PutWord(bytes, table + 8 * i + 4, static_cast<std::uint32_t>(bytes.size()), bigEndian);
    bytes.insert(bytes.end(), text.begin(), text.end());
    bytes.push_back(0);
  };
  for (std::size_t i = 0; i < count; ++i) add(originals, i, entries[i].first);
  for (std::size_t i = 0; i < count; ++i) add(translations, i, entries[i].second);
  return bytes;
}

}  // namespace tests
