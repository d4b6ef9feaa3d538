#pragma once
// The distinct texts this process has stamped or measured in the default font, the first
// 1024 of them. The page has stamps only for the texts the build bakes, so a test can check
// that a run painted no other.
#include <string>
#include <vector>

namespace platform {

std::vector<std::string> TextsStamped();

}  // namespace platform
