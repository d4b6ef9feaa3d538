#pragma once
// Stamp runs packed into bytes for the table of stamps compiled into the page's program.
// Kept as four ints, a run costs 16 bytes there (8 as shorts); packed, a run of a glyph
// costs three: each field is the difference from the run before it in the same stamp,
// written as a variable-length number (7 bits a byte, the high bit says more follows):
//   zigzag(y - previous y) * 2 + ink
//   zigzag(x0 - (previous x1 on the same row, else 0))
//   x1 - x0 - 1
// A stamp's first run is read against y = 0, x1 = 0. Inside the platform layer only.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/Stamp.h"

namespace platform {

// Appends `runs` (one stamp's, in the order Stamp keeps them) to `bytes`. Every run must have
// x0 < x1 and ink 0 or 1.
void PackRuns(std::span<const StampRun> runs, std::vector<std::uint8_t>& bytes);

// Reads `count` runs packed by PackRuns from `bytes` into `stamp`; the number of bytes read,
// or 0 when the runs go past the end of `bytes` or do not fit a run.
std::size_t UnpackRuns(std::span<const std::uint8_t> bytes, std::size_t count, Stamp& stamp);

}  // namespace platform
