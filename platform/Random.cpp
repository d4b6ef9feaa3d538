#include "platform/Random.h"

#include <limits>

#include "platform/Clock.h"

namespace platform {
namespace {

std::mt19937_64& Generator() {
  static std::mt19937_64 generator;
  return generator;
}

}  // namespace

void Randomize() {
  SeedRandom(CurrentClock().SeedValue());
}

void SeedRandom(std::uint64_t seed) {
  Generator().seed(seed);
}

int Random(int k) {
  if (k <= 0) return 0;
  // Rejection sampling written out, not a standard distribution, whose algorithm differs
  // between standard libraries: the same seed gives the same numbers everywhere. Drawing
  // again below 2^64 mod k leaves a whole number of copies of 0..k-1 to reduce.
  static_assert(std::mt19937_64::min() == 0 &&
                std::mt19937_64::max() == std::numeric_limits<std::uint64_t>::max());
  const auto range = static_cast<std::uint64_t>(k);
  const std::uint64_t reject = (0 - range) % range;  // 2^64 mod k
  std::uint64_t draw = Generator()();
  while (draw < reject) draw = Generator()();
  return static_cast<int>(draw % range);
}

}  // namespace platform
