#pragma once
// The program's one random generator.
#include <cstdint>
#include <random>

namespace platform {

// Seeds the generator from the current clock's SeedValue().
void Randomize();
void SeedRandom(std::uint64_t seed);
// A whole number in 0..k-1, each with equal chance; 0 when k <= 0.
int Random(int k);

}  // namespace platform
