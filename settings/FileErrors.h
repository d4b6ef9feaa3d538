#pragma once
// Turns an operating-system error (errno) met while handling the settings file into the
// error number the program ends with. The numbers are the ones users of the program have
// always been given (2 for a missing file, 5 for access denied, ...), so they stay.
namespace settings_detail {

enum class Access { Read, Write };

// `path` is the file that was being handled; a missing file and a missing folder give
// different numbers, so a "not found" looks at whether the file's folder exists.
int ErrorNumberFor(int osError, Access access, const char* path);

}  // namespace settings_detail
