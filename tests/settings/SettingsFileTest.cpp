// Reading and writing the settings file in a scratch working folder.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "settings/SettingsFile.h"
#include "tests/common/LabFixture.h"

namespace fs = std::filesystem;
using namespace std::string_literals;

namespace {

struct ReadCase {
  const char* name;
  std::string text;
  std::int16_t rate;
  int error;
};

void PrintTo(const ReadCase& c, std::ostream* out) {
  *out << c.name;
}

const ReadCase kReadCases[] = {
    {"crlf", "50\r\n", 50, 0},
    {"no_line_end", "50", 50, 0},
    {"empty", "", 0, 0},
    {"blanks_and_line_breaks_only", " \t\r\n  \n\r\n ", 0, 0},
    {"blanks_and_line_breaks_before", " \r\n\t\n   42\r\n", 42, 0},
    {"rest_of_line_ignored", "  50 junk", 50, 0},
    {"later_lines_ignored", "50\r\n99\r\n", 50, 0},
    {"tab_after_number", "17\tx", 17, 0},
    {"leading_zeros", "007\r\n", 7, 0},
    {"negative", "-7\r\n", -7, 0},
    {"plus_sign", "+12\r\n", 12, 0},
    {"largest", "32767", 32767, 0},
    {"smallest", "-32768", -32768, 0},
    {"word", "abc", 0, kErrorInvalidNumber},
    {"digits_then_letters", "50abc\r\n", 0, kErrorInvalidNumber},
    {"decimal_point", "50.5\r\n", 0, kErrorInvalidNumber},
    {"sign_alone", "-\r\n", 0, kErrorInvalidNumber},
    {"sign_at_end", "+", 0, kErrorInvalidNumber},
    {"blank_after_sign", "- 5", 0, kErrorInvalidNumber},
    {"too_large", "99999", 0, kErrorInvalidNumber},
    {"one_past_largest", "32768", 0, kErrorInvalidNumber},
    {"one_past_smallest", "-32769", 0, kErrorInvalidNumber},
    // Numbers that a parser wrapping at 16 or 32 bits would read as 50.
    {"wraps_16_bit_to_50", "65586", 0, kErrorInvalidNumber},
    {"wraps_32_bit_to_50", "4294967346", 0, kErrorInvalidNumber},
    {"huge_digit_string", std::string(5000, '9') + "\r\n", 0, kErrorInvalidNumber},
    {"nul_alone", "\0"s, 0, kErrorInvalidNumber},
    {"nul_after_digit", "5\0\r\n"s, 0, kErrorInvalidNumber},
    {"nul_on_a_later_line", "50\r\n\0\0"s, 50, 0},
    // The file is read in pieces; a number across the seam must come out whole.
    {"number_across_read_seam", std::string(4094, ' ') + "123\r\n", 123, 0},
    {"far_down", std::string(20000, '\n') + "64\r\n", 64, 0},
    // From the fuzzer's corpus: leading zeros do not count towards the size of the number.
    {"many_leading_zeros", "00000000000000096", 96, 0},
};

class ReadSettingsTest : public ::testing::TestWithParam<ReadCase> {
 protected:
  ScopedWorkingFolder folder;
};

TEST_P(ReadSettingsTest, FileAndTextGiveTheSameRateOrError) {
  const ReadCase& c = GetParam();
  folder.WriteFile(kSettingsFileName, c.text);

  const SettingsRead fromFile = ReadSettings();
  EXPECT_EQ(fromFile.error, c.error);
  EXPECT_EQ(fromFile.rate, c.rate);

  const SettingsRead fromText = ParseSettings(c.text);
  EXPECT_EQ(fromText.error, c.error);
  EXPECT_EQ(fromText.rate, c.rate);
}

INSTANTIATE_TEST_SUITE_P(Cases, ReadSettingsTest, ::testing::ValuesIn(kReadCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ReadSettingsFailure, MissingFileMissingFolderAndFolderInItsPlace) {
  ScopedWorkingFolder folder;
  EXPECT_EQ(ReadSettings().error, kErrorFileNotFound);
  EXPECT_EQ(ReadSettings("nowhere/molvap.dat").error, kErrorPathNotFound);

  fs::create_directory(folder.path() / kSettingsFileName);
  EXPECT_EQ(ReadSettings().error, kErrorAccessDenied);
}

TEST(ReadSettingsFailure, NumberThatHasNotBegunWithinTheReadLimitIsRefused) {
  ScopedWorkingFolder folder;
  folder.WriteFile(kSettingsFileName, std::string(70 * 1024, ' ') + "50\r\n");
  EXPECT_EQ(ReadSettings().error, kErrorInvalidNumber);
}

TEST(ReadSettingsFailure, EndlessStreamOfZeroBytesEndsTheRead) {
  ScopedWorkingFolder folder;
  fs::create_symlink("/dev/zero", folder.path() / kSettingsFileName);
  EXPECT_EQ(ReadSettings().error, kErrorInvalidNumber);
}

// --- writing --------------------------------------------------------------------------

std::vector<std::string> FolderContents(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

TEST(WriteSettings, WritesTheRateAndCrLfAndNothingElse) {
  ScopedWorkingFolder folder;
  for (std::int16_t rate : {std::int16_t{50}, std::int16_t{1}, std::int16_t{100}, std::int16_t{-7},
                            std::int16_t{-32768}, std::int16_t{32767}}) {
    SCOPED_TRACE(rate);
    ASSERT_EQ(WriteSettings(rate), 0);
    EXPECT_EQ(folder.ReadFile(kSettingsFileName), std::to_string(rate) + "\r\n");
    const SettingsRead back = ReadSettings();
    EXPECT_EQ(back.error, 0);
    EXPECT_EQ(back.rate, rate);
    // The fresh file it was written through is gone.
    EXPECT_EQ(FolderContents(folder.path()), std::vector<std::string>{kSettingsFileName});
  }
}

TEST(WriteSettings, ReplacingKeepsTheOldFilesPermissionsAndLinks) {
  ScopedWorkingFolder folder;
  folder.WriteFile("real.dat", "50\r\n");
  fs::permissions(folder.path() / "real.dat",
                  fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  fs::create_symlink("real.dat", folder.path() / kSettingsFileName);

  ASSERT_EQ(WriteSettings(9), 0);

  EXPECT_TRUE(fs::is_symlink(folder.path() / kSettingsFileName));
  EXPECT_EQ(folder.ReadFile("real.dat"), "9\r\n");
  EXPECT_EQ(fs::status(folder.path() / "real.dat").permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST(WriteSettings, FolderInPlaceOfTheFileIsRefusedAndLeftAsItWas) {
  ScopedWorkingFolder folder;
  fs::create_directory(folder.path() / kSettingsFileName);
  folder.WriteFile("molvap.dat/inside", "kept");

  EXPECT_EQ(WriteSettings(1), kErrorAccessDenied);

  EXPECT_TRUE(fs::is_directory(folder.path() / kSettingsFileName));
  EXPECT_EQ(folder.ReadFile("molvap.dat/inside"), "kept");
  EXPECT_EQ(FolderContents(folder.path()), std::vector<std::string>{kSettingsFileName});
}

TEST(WriteSettings, MissingFolderOrFileInPlaceOfTheFolderIsPathNotFound) {
  ScopedWorkingFolder folder;
  EXPECT_EQ(WriteSettings(1, "nowhere/molvap.dat"), kErrorPathNotFound);
  folder.WriteFile("plain", "x");
  EXPECT_EQ(WriteSettings(1, "plain/molvap.dat"), kErrorPathNotFound);
  EXPECT_EQ(FolderContents(folder.path()), std::vector<std::string>{"plain"});
}

// Lets a process write no more than `bytes` into any file, as a full disk would: writes
// beyond it fail with EFBIG instead of raising SIGXFSZ.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &previous_);
    rlimit limited = previous_;
    limited.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limited);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &previous_);
    std::signal(SIGXFSZ, previousHandler_);
  }

 private:
  rlimit previous_{};
  void (*previousHandler_)(int);
};

TEST(WriteSettings, FullDiskLeavesTheOldFileWhole) {
  ScopedWorkingFolder folder;
  folder.WriteFile(kSettingsFileName, "50\r\n");
  int error = 0;
  {
    FileSizeLimit limit(2);  // "100\r\n" gets cut after two bytes
    error = WriteSettings(100);
  }
  EXPECT_EQ(error, kErrorDiskWrite);
  EXPECT_EQ(folder.ReadFile(kSettingsFileName), "50\r\n");
  EXPECT_EQ(FolderContents(folder.path()), std::vector<std::string>{kSettingsFileName});
}

// A folder we may not write to still lets us save into a file we may write to.
TEST(WriteSettings, ReadOnlyFolderSavesIntoTheWritableFileInPlace) {
  if (::geteuid() == 0) GTEST_SKIP() << "permissions do not stop the superuser";
  ScopedWorkingFolder folder;
  folder.WriteFile(kSettingsFileName, "50\r\n");
  const auto inode = [&] {
    struct stat info {};
    ::stat(kSettingsFileName, &info);
    return info.st_ino;
  };
  const ino_t before = inode();
  fs::permissions(folder.path(), fs::perms::owner_write, fs::perm_options::remove);

  const int error = WriteSettings(1);

  fs::permissions(folder.path(), fs::perms::owner_write, fs::perm_options::add);
  EXPECT_EQ(error, 0);
  EXPECT_EQ(folder.ReadFile(kSettingsFileName), "1\r\n");
  EXPECT_EQ(inode(), before);
}

}  // namespace
