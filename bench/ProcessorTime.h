#pragma once
// The processor time this process has used so far, user and system, all threads, in
// seconds: the benchmarks' processor figures are differences of two readings.
#include <sys/resource.h>
#include <sys/time.h>

inline double ProcessorSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec * 1e-6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}
