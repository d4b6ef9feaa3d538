#pragma once
// The setting's text and the error numbers that end the program when it cannot be kept:
// the animation rate as a decimal integer on the first line, the same text wherever the
// setting is stored.
#include <cstddef>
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

// The name the setting is kept under.
inline constexpr const char* kSettingsFileName = "molvap.dat";

// How much of the text's beginning is read: a number that has not ended by then is
// refused, whatever follows. The number sits at the top of a text of a few bytes; the
// bound keeps a settings name that points at something endless (a device, a pipe) from
// holding up the start, and it is the same wherever the text is kept, so that every
// edition gives the same text the same rate or the same error.
inline constexpr std::size_t kSettingsReadLimit = 64 * 1024;

// Parses the text of a settings file: blanks and line breaks before the number are
// skipped, the rest of its line is ignored; no number at all gives 0. Only the first
// kSettingsReadLimit bytes count, so a text cut there gives the same answer as the whole.
SettingsRead ParseSettings(std::string_view text);
// The text that keeps `rate`: the number and CR LF.
std::string FormatSettings(std::int16_t rate);
