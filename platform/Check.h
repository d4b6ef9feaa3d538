#pragma once
// Invariants whose breaking is a fault in our own code, not bad input: checked in every
// build, since carrying on would only move the failure somewhere harder to find.
#include <string_view>

namespace platform {

[[noreturn]] void FailedCheck(std::string_view condition, std::string_view detail,
                              std::string_view file, int line);

}  // namespace platform

#define MOLVAP_CHECK(condition, detail)                                                \
  do {                                                                                 \
    if (!(condition)) ::platform::FailedCheck(#condition, detail, __FILE__, __LINE__); \
  } while (false)
