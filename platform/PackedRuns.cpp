#include "platform/PackedRuns.h"

#include <limits>

#include "platform/Check.h"

namespace platform {
namespace {

std::uint64_t ZigZag(std::int64_t value) {
  return value < 0 ? (static_cast<std::uint64_t>(-(value + 1)) << 1) | 1
                   : static_cast<std::uint64_t>(value) << 1;
}

std::int64_t UnZigZag(std::uint64_t value) {
  return (value & 1) ? -static_cast<std::int64_t>(value >> 1) - 1
                     : static_cast<std::int64_t>(value >> 1);
}

void Put(std::uint64_t value, std::vector<std::uint8_t>& bytes) {
  while (value >= 0x80) {
    bytes.push_back(static_cast<std::uint8_t>(value | 0x80));
    value >>= 7;
  }
  bytes.push_back(static_cast<std::uint8_t>(value));
}

// A number of at most 35 bits (every field of a run fits), or false past the end.
bool Get(std::span<const std::uint8_t> bytes, std::size_t& at, std::uint64_t& value) {
  value = 0;
  for (int shift = 0; shift < 35; shift += 7) {
    if (at >= bytes.size()) return false;
    const std::uint8_t byte = bytes[at++];
    value |= std::uint64_t{byte & 0x7fu} << shift;
    if (!(byte & 0x80)) return true;
  }
  return false;
}

constexpr std::int64_t kIntLow = std::numeric_limits<int>::min();
constexpr std::int64_t kIntHigh = std::numeric_limits<int>::max();

}  // namespace

void PackRuns(std::span<const StampRun> runs, std::vector<std::uint8_t>& bytes) {
  std::int64_t y = 0, x1 = 0;
  for (const StampRun& run : runs) {
    MOLVAP_CHECK(run.x0 < run.x1 && (run.ink == 0 || run.ink == 1), "a run that cannot be packed");
    if (run.y != y) x1 = 0;
    Put(ZigZag(std::int64_t{run.y} - y) * 2 + static_cast<std::uint64_t>(run.ink), bytes);
    Put(ZigZag(std::int64_t{run.x0} - x1), bytes);
    Put(static_cast<std::uint64_t>(std::int64_t{run.x1} - run.x0 - 1), bytes);
    y = run.y;
    x1 = run.x1;
  }
}

std::size_t UnpackRuns(std::span<const std::uint8_t> bytes, std::size_t count, Stamp& stamp) {
  std::size_t at = 0;
  std::int64_t y = 0, x1 = 0;
  for (std::size_t i = 0; i < count; ++i) {
    std::uint64_t rowInk = 0, start = 0, length = 0;
    if (!Get(bytes, at, rowInk) || !Get(bytes, at, start) || !Get(bytes, at, length)) return 0;
    const std::int64_t runY = y + UnZigZag(rowInk >> 1);
    if (runY != y) x1 = 0;
    const std::int64_t runX0 = x1 + UnZigZag(start);
    const std::int64_t runX1 = runX0 + static_cast<std::int64_t>(length) + 1;
    if (runY < kIntLow || runY > kIntHigh || runX0 < kIntLow || runX1 > kIntHigh) return 0;
    stamp.Add({static_cast<int>(runY), static_cast<int>(runX0), static_cast<int>(runX1),
               static_cast<int>(rowInk & 1)});
    y = runY;
    x1 = runX1;
  }
  return at;
}

}  // namespace platform
