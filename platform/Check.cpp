#include "platform/Check.h"

#include <cstdio>
#include <cstdlib>

namespace platform {

void FailedCheck(const char* condition, std::string_view detail, std::source_location where) {
  std::fprintf(stderr, "molvap: internal error: %s failed%s%.*s in %s (%s:%u)\n", condition,
               detail.empty() ? "" : " for ", static_cast<int>(detail.size()), detail.data(),
               where.function_name(), where.file_name(), static_cast<unsigned>(where.line()));
  std::fflush(stderr);
  std::abort();
}

}  // namespace platform
