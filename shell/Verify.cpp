#include "shell/Verify.h"

#include <cstdio>
#include <cstdlib>

void VerificationFailed(const char* condition, std::source_location where) {
  std::fprintf(stderr, "molvap: internal error: %s failed in %s (%s:%u)\n", condition,
               where.function_name(), where.file_name(), static_cast<unsigned>(where.line()));
  std::fflush(stderr);
  std::abort();
}
