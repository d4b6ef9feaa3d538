#pragma once
// Ends the process when the test's main loop stops making progress, so that a hang inside
// the program becomes a failure that names its seed rather than a stuck test run.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <thread>

class Watchdog {
 public:
  Watchdog(std::uint64_t seed, const std::atomic<long>& progress,
           std::chrono::seconds hangAfter = std::chrono::seconds(120))
      : thread_([seed, &progress, hangAfter](std::stop_token stop) {
          long seen = progress.load();
          auto since = std::chrono::steady_clock::now();
          while (!stop.stop_requested()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            const long now = progress.load();
            if (now != seen) {
              seen = now;
              since = std::chrono::steady_clock::now();
            } else if (std::chrono::steady_clock::now() - since > hangAfter) {
              std::fprintf(stderr, "[soak] seed %llu: event %ld has not returned; aborting\n",
                           static_cast<unsigned long long>(seed), now);
              std::abort();
            }
          }
        }) {}

 private:
  std::jthread thread_;
};
