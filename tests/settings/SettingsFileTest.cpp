// Reading and writing the settings file in a scratch working folder.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <algorithm>
#include <csignal>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "settings/SettingsFile.h"
#include "tests/common/LabFixture.h"

namespace fs = std::filesystem;

namespace {

struct ReadCase {
  std::string name;
  std::string text;
  std::int16_t rate = 0;
  int error = 0;
};

void PrintTo(const ReadCase& c, std::ostream* out) {
  *out << c.name;
}

// The table of stored texts that the browser edition's test reads too
// (tests/web/stored-setting.test.mjs): the same text must give the same answer in both.
std::vector<ReadCase> StoredTextCases() {
  QFile file(QStringLiteral(MOLVAP_SOURCE_DIR "/tests/common/setting-texts.json"));
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QJsonArray cases = QJsonDocument::fromJson(file.readAll())["cases"].toArray();
  std::vector<ReadCase> table;
  for (const QJsonValue& entry : cases) {
    ReadCase c;
    c.name = entry["name"].toString().toStdString();
    const QJsonValue text = entry["text"];
    const QJsonArray parts = text.isArray() ? text.toArray() : QJsonArray{text};
    for (const QJsonValue& part : parts) {
      const QJsonArray repeated = part.isArray() ? part.toArray() : QJsonArray{part, 1};
      const std::string piece = repeated[0].toString().toStdString();
      for (int i = 0; i < repeated[1].toInt(); ++i) c.text += piece;
    }
    c.rate = static_cast<std::int16_t>(entry["rate"].toInt(0));
    c.error = entry["error"].toInt(0);
    table.push_back(std::move(c));
  }
  return table;
}

const std::vector<ReadCase> kReadCases = StoredTextCases();

TEST(ReadSettingsCases, TableIsThere) {
  // A table that failed to load would pass every case by having none.
  EXPECT_GE(kReadCases.size(), 40u);
}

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

  // The browser edition hands over only the text's beginning, as far as the reader looks.
  const SettingsRead fromBeginning =
      ParseSettings(std::string_view(c.text).substr(0, kSettingsReadLimit));
  EXPECT_EQ(fromBeginning.error, c.error);
  EXPECT_EQ(fromBeginning.rate, c.rate);
}

INSTANTIATE_TEST_SUITE_P(Cases, ReadSettingsTest, ::testing::ValuesIn(kReadCases),
                         [](const auto& info) { return info.param.name; });

TEST(ReadSettingsFailure, MissingFileMissingFolderAndFolderInItsPlace) {
  ScopedWorkingFolder folder;
  EXPECT_EQ(ReadSettings().error, kErrorFileNotFound);
  EXPECT_EQ(ReadSettings("nowhere/molvap.dat").error, kErrorPathNotFound);

  fs::create_directory(folder.path() / kSettingsFileName);
  EXPECT_EQ(ReadSettings().error, kErrorAccessDenied);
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
