// Random user input on the real main window, checked after every event. One run has a
// fixed seed; the other a fresh one that it prints, so that any failure can be replayed:
//   MOLVAP_SOAK_SEED=<seed> test_soak --gtest_filter='*FreshSeed*'
// MOLVAP_SOAK_EVENTS changes the number of events of both runs.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <random>
#include <string>

#include "tests/soak/RandomInputFixture.h"

namespace {

constexpr std::uint64_t kFixedSeed = 20240611;
constexpr long kDefaultEvents = 100000;

long EventCount() {
  const char* text = std::getenv("MOLVAP_SOAK_EVENTS");
  if (text == nullptr || *text == '\0') return kDefaultEvents;
  const long events = std::strtol(text, nullptr, 10);
  return events > 0 ? events : kDefaultEvents;
}

std::uint64_t FreshSeed() {
  if (const char* text = std::getenv("MOLVAP_SOAK_SEED"); text != nullptr && *text != '\0') {
    return std::strtoull(text, nullptr, 10);
  }
  std::random_device entropy;
  return (std::uint64_t{entropy()} << 32) ^ entropy();
}

void Print(const char* name, std::uint64_t seed, const SoakFigures& f) {
  std::cout << "[soak] " << name << " seed " << seed << ": " << f.events << " events in "
            << f.seconds << " s (" << (f.seconds > 0 ? f.events / f.seconds : 0) << " events/s), "
            << f.frames << " animation messages, " << f.tourSteps << " tour steps, "
            << f.toursCompleted << " tours completed; extremes: n up to " << f.largestAmount
            << ", V " << f.smallestVolume << ".." << f.largestVolume << ", T "
            << f.lowestTemperature << ".." << f.highestTemperature << std::endl;
  for (const auto& [kind, figures] : f.byKind) {
    std::cout << "[soak]   " << kind << ": " << figures.first << " events, " << figures.second
              << " s" << std::endl;
  }
}

class RandomInputTest : public RandomInputFixture {};

TEST_F(RandomInputTest, FixedSeedKeepsEveryRule) {
  const long events = EventCount();
  const SoakFigures f = Run(kFixedSeed, events);
  Print("fixed", kFixedSeed, f);
  EXPECT_TRUE(f.sound);
  EXPECT_EQ(f.events, events);
  // A full-length run must have been everywhere: the animation, every step of the tour.
  if (events >= kDefaultEvents) {
    EXPECT_GT(f.frames, 0);
    EXPECT_GT(f.toursCompleted, 0);
  }
}

TEST_F(RandomInputTest, FreshSeedKeepsEveryRule) {
  const long events = EventCount();
  const std::uint64_t seed = FreshSeed();
  std::cout << "[soak] fresh seed " << seed << " (replay with MOLVAP_SOAK_SEED=" << seed << ")"
            << std::endl;
  RecordProperty("seed", std::to_string(seed));
  const SoakFigures f = Run(seed, events);
  Print("fresh", seed, f);
  EXPECT_TRUE(f.sound);
  EXPECT_EQ(f.events, events);
}

}  // namespace
