#pragma once
// MOLVAP_CHECK(condition[, detail]) stops the program, loudly, when something that our own
// code guarantees does not hold: a bug of ours, never bad input (a damaged settings file or
// a window too small has its own handling). Unlike assert it stays in every build, since a
// broken invariant that carries on quietly shows the user a wrong state instead.
#include <source_location>
#include <string_view>

namespace platform {

[[noreturn]] void FailedCheck(const char* condition, std::string_view detail,
                              std::source_location where);

}  // namespace platform

#define MOLVAP_CHECK(condition, ...)                                                \
  ((condition) ? static_cast<void>(0)                                               \
               : ::platform::FailedCheck(#condition, std::string_view{__VA_ARGS__}, \
                                         std::source_location::current()))
