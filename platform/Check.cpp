#include "platform/Check.h"

#include <cstdio>
#include <cstdlib>

namespace platform {

void FailedCheck(std::string_view condition, std::string_view detail, std::string_view file,
                 int line) {
  std::fprintf(stderr, "%.*s:%d: check failed: %.*s (%.*s)\n", static_cast<int>(file.size()),
               file.data(), line, static_cast<int>(condition.size()), condition.data(),
               static_cast<int>(detail.size()), detail.data());
  std::fflush(stderr);
  std::abort();
}

}  // namespace platform
