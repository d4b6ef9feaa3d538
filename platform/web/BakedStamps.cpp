/*
 * Unpacks one build-time stamp from the shared run table, stopping the program if its offset lies
 * outside the table or its runs do not unpack.
 */
#include "platform/web/BakedStamps.h"

#include <cstdint>
#include <span>

#include "platform/Check.h"
#include "platform/PackedRuns.h"

namespace platform::baked {

Stamp StampAt(int firstByte, int runCount) {
  MOLVAP_CHECK(firstByte >= 0 && static_cast<std::size_t>(firstByte) <= kRunByteCount,
               "a baked stamp outside the table");
  const std::span<const std::uint8_t> bytes(kRunBytes + firstByte, kRunByteCount - firstByte);
  Stamp stamp;
  // A zero result from unpacking passes only when no runs were asked for.
  MOLVAP_CHECK(UnpackRuns(bytes, static_cast<std::size_t>(runCount), stamp) != 0 || runCount == 0,
               "a baked stamp cut short");
  return stamp;
}

}  // namespace platform::baked
