#include "settings/FileErrors.h"

#include <cerrno>
#include <filesystem>

#include "settings/SettingsFormat.h"

namespace settings_detail {
namespace {

constexpr int kErrorTooManyOpenFiles = 4;

bool FolderOfExists(const char* path) {
  std::error_code ignored;
  std::filesystem::path folder = std::filesystem::path(path).parent_path();
  if (folder.empty()) folder = ".";
  return std::filesystem::is_directory(folder, ignored);
}

}  // namespace

int ErrorNumberFor(int osError, Access access, const char* path) {
  switch (osError) {
    case ENOENT:
      // Creating a file only fails this way when its folder is missing.
      if (access == Access::Write || !FolderOfExists(path)) return kErrorPathNotFound;
      return kErrorFileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
      return kErrorPathNotFound;
    case EACCES:
    case EPERM:
    case EROFS:
    case ETXTBSY:
    // A folder where the file should be: reading or replacing it is refused as the old
    // system refused to open a directory as a file.
    case EISDIR:
    case ENOTEMPTY:
    case EEXIST:
      return kErrorAccessDenied;
    case EMFILE:
    case ENFILE:
      return kErrorTooManyOpenFiles;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return kErrorDiskWrite;
    default:
      return access == Access::Read ? kErrorDiskRead : kErrorDiskWrite;
  }
}

}  // namespace settings_detail
