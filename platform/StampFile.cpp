#include "platform/StampFile.h"

#include <cstring>
#include <limits>
#include <set>
#include <string_view>
#include <utility>

namespace platform {
namespace {

constexpr char kMagic[8] = {'M', 'V', 'S', 'T', 'A', 'M', 'P', 'S'};
constexpr std::size_t kRunSize = 7;
// length, scale, width, height and the run count: the least an entry takes.
constexpr std::size_t kEntryHeaderSize = 2 + 1 + 2 + 2 + 4;

void Put(std::vector<std::uint8_t>& bytes, std::uint32_t value, int size) {
  for (int i = 0; i < size; ++i) bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

bool Fits16(int value) {
  return value >= std::numeric_limits<std::int16_t>::min() &&
         value <= std::numeric_limits<std::int16_t>::max();
}

bool FitsU16(int value) {
  return value >= 0 && value <= std::numeric_limits<std::uint16_t>::max();
}

// Reads forward through the bytes; every read first checks that the bytes are there, and a
// read that fails leaves the reader failed for good.
class Reader {
 public:
  explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  std::size_t Left() const { return failed_ ? 0 : bytes_.size() - at_; }
  bool Failed() const { return failed_; }

  std::uint32_t Unsigned(int size) {
    if (!Have(static_cast<std::size_t>(size))) return 0;
    std::uint32_t value = 0;
    for (int i = 0; i < size; ++i) value |= std::uint32_t(bytes_[at_ + i]) << (8 * i);
    at_ += static_cast<std::size_t>(size);
    return value;
  }
  int Signed16() { return static_cast<std::int16_t>(static_cast<std::uint16_t>(Unsigned(2))); }
  std::string_view Text(std::size_t length) {
    if (!Have(length)) return {};
    const std::string_view text(reinterpret_cast<const char*>(bytes_.data()) + at_, length);
    at_ += length;
    return text;
  }

 private:
  bool Have(std::size_t size) {
    if (failed_ || bytes_.size() - at_ < size) failed_ = true;
    return !failed_;
  }

  std::span<const std::uint8_t> bytes_;
  std::size_t at_ = 0;
  bool failed_ = false;
};

std::optional<StampFileEntry> ReadEntry(Reader& in) {
  StampFileEntry entry;
  const std::size_t length = in.Unsigned(2);
  entry.text = std::string(in.Text(length));
  entry.scale = static_cast<int>(in.Unsigned(1));
  entry.extent.cx = static_cast<int>(in.Unsigned(2));
  entry.extent.cy = static_cast<int>(in.Unsigned(2));
  const std::uint32_t runs = in.Unsigned(4);
  if (in.Failed() || entry.text.empty() || entry.scale < 1 || entry.scale > kMaxStampScale) {
    return std::nullopt;
  }
  // Checked before anything is reserved: a hostile count must not ask for memory.
  if (runs > in.Left() / kRunSize) return std::nullopt;
  entry.runs.reserve(runs);
  for (std::uint32_t i = 0; i < runs; ++i) {
    StampRun run;
    run.y = in.Signed16();
    run.x0 = in.Signed16();
    run.x1 = in.Signed16();
    run.ink = static_cast<int>(in.Unsigned(1));
    if (run.x0 >= run.x1 || (run.ink != Stamp::kForeground && run.ink != Stamp::kBackground)) {
      return std::nullopt;
    }
    entry.runs.push_back(run);
  }
  return entry;
}

}  // namespace

bool WriteStampFile(std::span<const StampFileEntry> entries, std::vector<std::uint8_t>& bytes) {
  bytes.assign(std::begin(kMagic), std::end(kMagic));
  Put(bytes, kStampFileVersion, 2);
  Put(bytes, static_cast<std::uint32_t>(entries.size()), 4);
  for (const StampFileEntry& entry : entries) {
    if (entry.text.empty() || entry.text.size() > std::numeric_limits<std::uint16_t>::max() ||
        entry.scale < 1 || entry.scale > kMaxStampScale || !FitsU16(entry.extent.cx) ||
        !FitsU16(entry.extent.cy)) {
      return false;
    }
    Put(bytes, static_cast<std::uint32_t>(entry.text.size()), 2);
    bytes.insert(bytes.end(), entry.text.begin(), entry.text.end());
    Put(bytes, static_cast<std::uint32_t>(entry.scale), 1);
    Put(bytes, static_cast<std::uint32_t>(entry.extent.cx), 2);
    Put(bytes, static_cast<std::uint32_t>(entry.extent.cy), 2);
    Put(bytes, static_cast<std::uint32_t>(entry.runs.size()), 4);
    for (const StampRun& run : entry.runs) {
      if (!Fits16(run.y) || !Fits16(run.x0) || !Fits16(run.x1) || run.x0 >= run.x1 ||
          (run.ink != Stamp::kForeground && run.ink != Stamp::kBackground)) {
        return false;
      }
      Put(bytes, static_cast<std::uint16_t>(run.y), 2);
      Put(bytes, static_cast<std::uint16_t>(run.x0), 2);
      Put(bytes, static_cast<std::uint16_t>(run.x1), 2);
      Put(bytes, static_cast<std::uint32_t>(run.ink), 1);
    }
  }
  return true;
}

std::optional<std::vector<StampFileEntry>> ReadStampFile(std::span<const std::uint8_t> bytes) {
  Reader in(bytes);
  const std::string_view magic = in.Text(sizeof kMagic);
  const std::uint32_t version = in.Unsigned(2);
  const std::uint32_t count = in.Unsigned(4);
  if (in.Failed() || std::memcmp(magic.data(), kMagic, sizeof kMagic) != 0 ||
      version != kStampFileVersion || count > in.Left() / kEntryHeaderSize) {
    return std::nullopt;
  }
  std::vector<StampFileEntry> entries;
  std::set<std::pair<std::string, int>, std::less<>> seen;
  for (std::uint32_t i = 0; i < count; ++i) {
    std::optional<StampFileEntry> entry = ReadEntry(in);
    if (!entry || !seen.emplace(entry->text, entry->scale).second) return std::nullopt;
    entries.push_back(std::move(*entry));
  }
  if (in.Left() != 0) return std::nullopt;
  return entries;
}

}  // namespace platform
