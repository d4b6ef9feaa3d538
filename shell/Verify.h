#pragma once
// MOLVAP_VERIFY(condition) stops the program, loudly, when something that our own code
// guarantees does not hold: a bug of ours, never bad input (a damaged settings file or a
// window too small has its own handling). Unlike assert it stays in every build, since a
// broken invariant that carries on quietly shows the user a wrong state instead.
#include <source_location>

[[noreturn]] void VerificationFailed(const char* condition, std::source_location where);

#define MOLVAP_VERIFY(condition)      \
  ((condition) ? static_cast<void>(0) \
               : VerificationFailed(#condition, std::source_location::current()))
