// Saving the rate. Two ways, chosen so that a save never changes what the user sees of
// the file beyond its text:
// - Our own single-named file in a folder we may write to gets its new text in a fresh
//   file beside it, which replaces the old one only once it is complete and on disk: a
//   full disk, a failing write or the program killed mid-save leaves the old settings as
//   they were instead of an empty or cut file.
// - Anywhere else the replacement would show: a file that belongs to another user or
//   group would become ours, a second name (hard link) would keep the old text, and a
//   folder we may not write to refuses it. There the existing file is overwritten in
//   place, as saving has always done.
// A file we may not write to is refused either way and left exactly as it was: a teacher
// may lock the speed by making the file read-only.
// A symbolic link is followed to the file it names, and that file is saved as above, so the
// link stays a link (a school may link each pupil's file to a roaming profile). Anything
// that is no plain file, and no link to one, is refused and left alone: a folder, a device,
// a pipe, a socket, and a link that leads nowhere (see WriteSettings).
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

// The file a symbolic link leads to, through any further links, as a path of its own, so
// that the fresh file is made in the target's folder and renamed over the target, not over
// the link. Gives the system's error when the links changed under us meanwhile.
int LinkTarget(const std::string& link, std::string& target) {
  std::error_code ec;
  const std::filesystem::path resolved = std::filesystem::canonical(link, ec);
  if (ec) return ec.value();
  target = resolved.string();
  return 0;
}

std::string FolderOf(const std::string& target) {
  const std::filesystem::path folder = std::filesystem::path(target).parent_path();
  return folder.empty() ? std::string(".") : folder.string();
}

// Permission checks with the rights the program runs with (not the ones it was started
// with, should they differ).
bool MayWrite(const std::string& path) {
  return ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0;
}

// The group a file created in `folder` gets: the folder's own where the folder passes its
// group on to new files, ours otherwise.
gid_t GroupOfNewFileIn(const std::string& folder) {
  struct stat info {};
  if (::stat(folder.c_str(), &info) == 0 && (info.st_mode & S_ISGID) != 0) return info.st_gid;
  return ::getegid();
}

// True when a fresh file renamed over `existing` would look the same to the user as the
// old one with new text.
bool ReplacingIsUnseen(const struct stat& existing, const std::string& folder) {
  return existing.st_uid == ::geteuid() && existing.st_gid == GroupOfNewFileIn(folder) &&
         existing.st_nlink == 1 &&
         ::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) == 0;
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
void SyncFolder(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

int ReplaceWithFreshFile(const std::string& text, const std::string& target) {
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
  if (!WriteAll(fd, text)) return fail(errno, true);
  if (::fsync(fd) != 0) return fail(errno, true);
  if (::close(fd) != 0) return fail(errno, false);
  if (::rename(tempName.c_str(), target.c_str()) != 0) return fail(errno, false);
  SyncFolder(FolderOf(target));
  return 0;
}

int OverwriteInPlace(const std::string& text, const std::string& target) {
  const int fd = ::open(target.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
  if (fd < 0) return ErrorNumberFor(errno, Access::Write, target.c_str());
  int osError = 0;
  if (!WriteAll(fd, text) || ::fsync(fd) != 0) osError = errno;
  if (::close(fd) != 0 && osError == 0) osError = errno;
  return osError == 0 ? 0 : ErrorNumberFor(osError, Access::Write, target.c_str());
}

}  // namespace

int WriteSettings(std::int16_t rate, const std::string& path) {
  const std::string text = FormatSettings(rate);

  struct stat named {};
  if (::lstat(path.c_str(), &named) != 0) {
    if (errno != ENOENT) return ErrorNumberFor(errno, Access::Write, path.c_str());
    return ReplaceWithFreshFile(text, path);  // nothing there yet: created whole or not at all
  }

  std::string target = path;
  struct stat existing = named;
  if (S_ISLNK(named.st_mode)) {
    if (::stat(path.c_str(), &existing) != 0) {
      // A link that leads nowhere: its file was removed, or lies on a share that is not
      // there now. Making a file where it points would put the speed beneath a share that
      // comes back later, or somewhere nobody looks for it; replacing the link would cut
      // the user off from that file for good. So it is refused like any file that cannot
      // be written, and the link is kept for when its file is back. The start reads
      // through the same link, so it fails there first in the usual case.
      if (errno == ENOENT || errno == ELOOP || errno == ENOTDIR) return kErrorAccessDenied;
      return ErrorNumberFor(errno, Access::Write, path.c_str());
    }
    if (const int osError = LinkTarget(path, target)) {
      return ErrorNumberFor(osError, Access::Write, path.c_str());
    }
  }
  // A folder, a device, a pipe or a socket, named or linked to: replacing it would destroy
  // what someone put there, and writing into it would wait for ever (a pipe) or send the
  // speed elsewhere (a device). It cannot hold the setting.
  if (!S_ISREG(existing.st_mode)) return kErrorAccessDenied;

  if (!MayWrite(target)) return ErrorNumberFor(errno, Access::Write, target.c_str());
  if (ReplacingIsUnseen(existing, FolderOf(target))) return ReplaceWithFreshFile(text, target);
  return OverwriteInPlace(text, target);
}
