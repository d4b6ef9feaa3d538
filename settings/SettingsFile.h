#pragma once
// The settings file "molvap.dat" in the current folder: the animation rate as a decimal
// integer on its first line.
#include <cstdint>
#include <string>
#include <string_view>

struct SettingsRead {
  std::int16_t rate = 0;
  int error = 0;  // 0, or the error number that ends the program
};

// Error numbers.
constexpr int kErrorFileNotFound = 2;
constexpr int kErrorPathNotFound = 3;
constexpr int kErrorAccessDenied = 5;
constexpr int kErrorDiskWrite = 101;
constexpr int kErrorDiskRead = 100;
constexpr int kErrorInvalidNumber = 106;

inline constexpr const char* kSettingsFileName = "molvap.dat";

// Parses the text of a settings file: blanks and line breaks before the number are
// skipped, the rest of its line is ignored; no number at all gives 0.
SettingsRead ParseSettings(std::string_view text);
// Reads `path` (the settings file in the current folder by default).
SettingsRead ReadSettings(const std::string& path = kSettingsFileName);
// Writes the rate and CR LF to `path`: our own file in our own folder is replaced whole
// by a new file beside it, any other existing file is overwritten in place, and a file we
// may not write to is refused untouched. Returns 0 or an error number.
int WriteSettings(std::int16_t rate, const std::string& path = kSettingsFileName);
