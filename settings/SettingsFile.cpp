#include "settings/SettingsFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstddef>

#include "settings/FileErrors.h"
#include "settings/SettingsScanner.h"

using settings_detail::Access;
using settings_detail::ErrorNumberFor;
using settings_detail::SettingsScanner;

SettingsRead ReadSettings(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return {0, ErrorNumberFor(errno, Access::Read, path.c_str())};

  SettingsScanner scanner;
  SettingsRead result;
  std::array<char, 4096> buffer;
  // The scanner settles by kSettingsReadLimit characters at the latest, so an endless
  // file ends the loop too.
  while (!scanner.Done()) {
    const ssize_t got = ::read(fd, buffer.data(), buffer.size());
    if (got < 0) {
      if (errno == EINTR) continue;
      result.error = ErrorNumberFor(errno, Access::Read, path.c_str());
      break;
    }
    if (got == 0) {
      scanner.Finish();
      break;
    }
    for (std::size_t i = 0; i < static_cast<std::size_t>(got); ++i) {
      if (scanner.Feed(buffer[i])) break;
    }
  }
  if (result.error == 0) result = scanner.Result();

  if (::close(fd) != 0 && result.error == 0) {
    return {0, ErrorNumberFor(errno, Access::Read, path.c_str())};
  }
  return result;
}
