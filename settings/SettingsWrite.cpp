// Saving the rate. The new text goes to a fresh file beside the settings file, which
// replaces the old one only once it is complete and on disk: a full disk or a failing
// write leaves the old settings as they were instead of an empty or cut file.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "settings/FileErrors.h"
#include "settings/SettingsFile.h"

using settings_detail::Access;
using settings_detail::ErrorNumberFor;

namespace {

// Where the text really goes: through a symbolic link to the file it names, so that
// replacing the file keeps the link.
std::string ResolveTarget(const std::string& path) {
  std::error_code ec;
  if (!std::filesystem::is_symlink(path, ec)) return path;
  std::filesystem::path resolved = std::filesystem::weakly_canonical(path, ec);
  return ec ? path : resolved.string();
}

// The permissions the new file should have: those of the file it replaces, or what a
// newly created file would get.
mode_t ModeFor(const std::string& target) {
  struct stat old {};
  if (::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode)) return old.st_mode & 07777;
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

bool WriteAll(int fd, const std::string& text) {
  std::size_t written = 0;
  while (written < text.size()) {
    const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    written += static_cast<std::size_t>(n);
  }
  return true;
}

// Makes the rename itself last; the new file is already complete, so a failure here
// is not worth ending the program for.
void SyncFolderOf(const std::string& target) {
  std::filesystem::path folder = std::filesystem::path(target).parent_path();
  if (folder.empty()) folder = ".";
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

int WriteSettings(std::int16_t rate, const std::string& path) {
  const std::string target = ResolveTarget(path);
  std::string tempName = target + ".XXXXXX";
  std::vector<char> nameBuffer(tempName.begin(), tempName.end());
  nameBuffer.push_back('\0');

  const int fd = ::mkostemp(nameBuffer.data(), O_CLOEXEC);
  if (fd < 0) return ErrorNumberFor(errno, Access::Write, target.c_str());
  tempName = nameBuffer.data();

  const auto fail = [&](int osError, bool open) {
    if (open) ::close(fd);
    ::unlink(tempName.c_str());
    return ErrorNumberFor(osError, Access::Write, target.c_str());
  };

  if (::fchmod(fd, ModeFor(target)) != 0) return fail(errno, true);
  if (!WriteAll(fd, std::to_string(rate) + "\r\n")) return fail(errno, true);
  if (::fsync(fd) != 0) return fail(errno, true);
  if (::close(fd) != 0) return fail(errno, false);
  if (::rename(tempName.c_str(), target.c_str()) != 0) return fail(errno, false);
  SyncFolderOf(target);
  return 0;
}
