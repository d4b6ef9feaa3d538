#pragma once
// One language's text stamps as a file the page fetches with the language (lang/<code>.stamps),
// so that the program carries only English's stamps and the page loads the chosen
// language's. The build writes them with the desktop's own stamp code
// (tools/bake/BakeStamps.cpp); the page hands the bytes to the program, which reads
// them here. Inside the platform layer only.
//
// Layout, every number little-endian:
//   magic     8 bytes  "MVSTAMPS"
//   version   u16      kStampFileVersion; a reader refuses any other
//   count     u32      the number of entries that follow
//   entry:
//     length  u16      bytes of the text, UTF-8, then the text itself
//     scale   u8       device pixels per logical pixel, 1 .. kMaxStampScale
//     width   u16      the text's advance in logical pixels
//     height  u16      the font's height in logical pixels
//     runs    u32      the number of runs that follow
//     run:    i16 y, i16 x0, i16 x1, u8 ink  (7 bytes; x0 < x1, ink 0 or 1, as StampRun)
// Nothing may follow the last entry. A text appears at most once for each scale.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/Stamp.h"
#include "platform/Types.h"

namespace platform {

inline constexpr std::uint16_t kStampFileVersion = 1;
inline constexpr int kMaxStampScale = 8;

struct StampFileEntry {
  std::string text;
  int scale = 1;
  Size extent;
  std::vector<StampRun> runs;
};

// The file's bytes for `entries`. False when an entry does not fit the layout (a text over
// 65535 bytes, a run beyond 16 bits, a scale out of range).
bool WriteStampFile(std::span<const StampFileEntry> entries, std::vector<std::uint8_t>& bytes);

// The entries of a whole, valid file; nullopt for anything else (wrong magic or version, a
// count or length past the end, a run out of range, bytes after the last entry, a text
// twice at one scale). Never reads outside `bytes`.
std::optional<std::vector<StampFileEntry>> ReadStampFile(std::span<const std::uint8_t> bytes);

}  // namespace platform
