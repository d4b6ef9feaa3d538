// libFuzzer target for reading the settings file. Any bytes must give either a rate with
// error 0 or the error 106 for text that is not a 16-bit integer, never a crash or a hang;
// and the rate must be the one a plain reading of the rule gives. The same bytes read
// from a file (in pieces, with a read limit) must give the same answer as the text.
// Built by scripts/fuzz.sh, outside the normal build.
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "settings/SettingsFile.h"

namespace {

[[noreturn]] void Fail(const char* what, const SettingsRead& got, const SettingsRead& want) {
  std::fprintf(stderr, "%s: got rate %d error %d, expected rate %d error %d\n", what, got.rate,
               got.error, want.rate, want.error);
  std::abort();
}

bool IsSeparator(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The rule written as plainly as it can be: the first item is the first run of
// characters that are not blanks, tabs or line breaks; none gives 0; otherwise it must be
// an optional sign and decimal digits with a value in -32768..32767.
SettingsRead Reference(std::string_view text) {
  std::size_t begin = 0;
  while (begin < text.size() && IsSeparator(text[begin])) ++begin;
  if (begin == text.size()) return {0, 0};
  std::size_t end = begin;
  while (end < text.size() && !IsSeparator(text[end])) ++end;
  std::string_view item = text.substr(begin, end - begin);

  bool negative = false;
  if (item.front() == '+' || item.front() == '-') {
    negative = item.front() == '-';
    item.remove_prefix(1);
  }
  if (item.empty()) return {0, kErrorInvalidNumber};
  long value = 0;
  for (char c : item) {
    if (c < '0' || c > '9') return {0, kErrorInvalidNumber};
    value = value * 10 + (c - '0');
    if (value > 32768) return {0, kErrorInvalidNumber};
  }
  if (negative) value = -value;
  if (value < -32768 || value > 32767) return {0, kErrorInvalidNumber};
  return {static_cast<std::int16_t>(value), 0};
}

// A file in memory, reached by a path, so that ReadSettings sees the same bytes.
struct MemoryFile {
  MemoryFile() : fd(memfd_create("molvap.dat", 0)), path("/proc/self/fd/" + std::to_string(fd)) {
    if (fd < 0) std::abort();
  }
  bool Fill(const std::uint8_t* data, std::size_t size) const {
    if (ftruncate(fd, 0) != 0) return false;
    std::size_t done = 0;
    while (done < size) {
      const ssize_t n = pwrite(fd, data + done, size - done, static_cast<off_t>(done));
      if (n <= 0) return false;
      done += static_cast<std::size_t>(n);
    }
    return true;
  }
  int fd;
  std::string path;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const SettingsRead parsed = ParseSettings(text);

  if (parsed.error != 0 && parsed.error != kErrorInvalidNumber) {
    Fail("unexpected error number", parsed, Reference(text));
  }
  if (parsed.error != 0 && parsed.rate != 0) Fail("a rate beside an error", parsed, parsed);
  // Reference leaves out the read limit, which only a longer text meets.
  if (size >= kSettingsReadLimit) return 0;
  const SettingsRead expected = Reference(text);
  if (parsed.rate != expected.rate || parsed.error != expected.error) {
    Fail("ParseSettings", parsed, expected);
  }

  static const MemoryFile file;
  if (!file.Fill(data, size)) std::abort();
  const SettingsRead read = ReadSettings(file.path);
  if (read.rate != expected.rate || read.error != expected.error) {
    Fail("ReadSettings", read, expected);
  }
  return 0;
}
