// Saving the rate respects the file: who owns it, who may write it and to its folder, and
// its other names. Permissions do not stop the superuser, so when the tests run as the
// superuser each save runs in a child that has become the ordinary user "nobody"; the
// files and folders are set up beforehand by the parent with the owners each case needs.
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "settings/SettingsFile.h"
#include "tests/common/LabFixture.h"

namespace fs = std::filesystem;

namespace {

const std::string kOld = "1234\r\n";
const std::string kNew = "7\r\n";
constexpr std::int16_t kNewRate = 7;
// A child that could not set up what the test needs exits with this.
constexpr int kCannotSetUp = 200;
constexpr uid_t kNobody = 65534;
constexpr gid_t kNoGroup = 65534;
// The other user and group a shared file may belong to: the superuser's.
constexpr uid_t kOtherUser = 0;
constexpr gid_t kOtherGroup = 0;

bool RunningAsSuperuser() {
  return ::geteuid() == 0;
}

// The user the saves run as: "nobody" when the tests run as the superuser, else ourselves.
uid_t SavingUser() {
  return RunningAsSuperuser() ? kNobody : ::geteuid();
}
gid_t SavingGroup() {
  return RunningAsSuperuser() ? kNoGroup : ::getegid();
}

// Runs WriteSettings(kNewRate, path) in a child process as the saving user, who also
// belongs to `extraGroups`, and gives its result, kCannotSetUp, or -1 if it did not exit.
int SaveAsTheUser(const std::string& path, const std::vector<gid_t>& extraGroups = {}) {
  const pid_t child = ::fork();
  if (child == 0) {
    if (RunningAsSuperuser()) {
      if (::setgroups(extraGroups.size(), extraGroups.data()) != 0 || ::setgid(kNoGroup) != 0 ||
          ::setuid(kNobody) != 0 || ::geteuid() != kNobody) {
        ::_exit(kCannotSetUp);
      }
    }
    ::_exit(WriteSettings(kNewRate, path));
  }
  int status = 0;
  if (child < 0 || ::waitpid(child, &status, 0) != child) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

struct stat StatOf(const fs::path& path) {
  struct stat info {};
  EXPECT_EQ(::lstat(path.c_str(), &info), 0) << path;
  return info;
}

std::vector<std::string> NamesIn(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  return names;
}

// Who a case's file or folder belongs to.
enum class Owner { SavingUser, OtherUser };
enum class Group { SavingUsers, Other };

struct PermissionCase {
  const char* name;
  bool folderWritable;
  Owner fileOwner;
  Group fileGroup;
  mode_t fileMode;
  int error;               // what the save gives
  bool replacedByNewFile;  // a successful save went through a fresh file (a new inode)
};

void PrintTo(const PermissionCase& c, std::ostream* out) {
  *out << c.name;
}

const PermissionCase kCases[] = {
    // A teacher locks the speed: the file stays exactly as it was.
    {"read_only_file_in_writable_folder", true, Owner::SavingUser, Group::SavingUsers, 0444,
     kErrorAccessDenied, false},
    {"read_only_file_in_read_only_folder", false, Owner::SavingUser, Group::SavingUsers, 0444,
     kErrorAccessDenied, false},
    {"others_file_we_may_not_write", true, Owner::OtherUser, Group::Other, 0644, kErrorAccessDenied,
     false},
    // A shared read-only folder with a writable settings file saves into the file.
    {"writable_file_in_read_only_folder", false, Owner::SavingUser, Group::SavingUsers, 0644, 0,
     false},
    // A shared file keeps its owner and group.
    {"others_group_writable_file", true, Owner::OtherUser, Group::SavingUsers, 0664, 0, false},
    {"others_world_writable_file", true, Owner::OtherUser, Group::Other, 0666, 0, false},
    {"own_file_of_another_group", true, Owner::SavingUser, Group::Other, 0664, 0, false},
    // Our own file in our own folder is replaced whole, so that a crash never leaves it cut.
    {"own_file_in_own_folder", true, Owner::SavingUser, Group::SavingUsers, 0640, 0, true},
};

class SavePermissions : public ::testing::TestWithParam<PermissionCase> {
 protected:
  void SetUp() override {
    // Every user must be able to reach the scratch folder.
    fs::permissions(folder.path(), fs::perms::owner_all | fs::perms::group_read |
                                       fs::perms::group_exec | fs::perms::others_read |
                                       fs::perms::others_exec);
    fs::create_directory(shared);
  }
  void TearDown() override {
    std::error_code ignored;
    fs::permissions(shared, fs::perms::owner_all, fs::perm_options::add, ignored);
  }

  ScopedWorkingFolder folder;
  fs::path shared = folder.path() / "shared";
};

TEST_P(SavePermissions, SavesOrRefusesWithoutChangingWhatTheUserSees) {
  const PermissionCase& c = GetParam();
  const bool needsOthers = c.fileOwner == Owner::OtherUser || c.fileGroup == Group::Other;
  if (needsOthers && !RunningAsSuperuser()) {
    GTEST_SKIP() << "only the superuser can give a file to another user or group";
  }
  const fs::path file = shared / kSettingsFileName;
  folder.WriteFile("shared/" + std::string(kSettingsFileName), kOld);
  const uid_t owner = c.fileOwner == Owner::SavingUser ? SavingUser() : kOtherUser;
  const gid_t group = c.fileGroup == Group::SavingUsers ? SavingGroup() : kOtherGroup;
  ASSERT_EQ(::chown(file.c_str(), owner, group), 0);
  ASSERT_EQ(::chmod(file.c_str(), c.fileMode), 0);
  ASSERT_EQ(::chown(shared.c_str(), SavingUser(), SavingGroup()), 0);
  ASSERT_EQ(::chmod(shared.c_str(), c.folderWritable ? 0755 : 0555), 0);
  const struct stat before = StatOf(file);

  // The saving user belongs to the other group too, for the file of another group.
  std::vector<gid_t> extraGroups;
  if (c.fileGroup == Group::Other) extraGroups.push_back(kOtherGroup);
  const int result = SaveAsTheUser(file.string(), extraGroups);

  if (result == kCannotSetUp) GTEST_SKIP() << "cannot give up the superuser's rights here";
  EXPECT_EQ(result, c.error);
  const struct stat after = StatOf(file);
  EXPECT_EQ(folder.ReadFile("shared/" + std::string(kSettingsFileName)),
            c.error == 0 ? kNew : kOld);
  EXPECT_EQ(after.st_uid, before.st_uid);
  EXPECT_EQ(after.st_gid, before.st_gid);
  EXPECT_EQ(after.st_mode, before.st_mode);
  EXPECT_EQ(after.st_nlink, 1u);
  const bool newFile = after.st_ino != before.st_ino || after.st_dev != before.st_dev;
  EXPECT_EQ(newFile, c.error == 0 && c.replacedByNewFile);
  if (c.error != 0) {
    EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
    EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
  }
  EXPECT_EQ(NamesIn(shared), std::vector<std::string>{kSettingsFileName});
  RecordProperty("ran_as_uid", static_cast<int>(SavingUser()));
}

INSTANTIATE_TEST_SUITE_P(Cases, SavePermissions, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A settings file with a second name is one file: both names show the new rate.
TEST(SaveLinks, HardLinkedFileIsOverwrittenForBothNames) {
  ScopedWorkingFolder folder;
  folder.WriteFile(kSettingsFileName, kOld);
  fs::create_hard_link(folder.path() / kSettingsFileName, folder.path() / "other-name.dat");
  const struct stat before = StatOf(folder.path() / kSettingsFileName);

  ASSERT_EQ(WriteSettings(kNewRate), 0);

  EXPECT_EQ(folder.ReadFile(kSettingsFileName), kNew);
  EXPECT_EQ(folder.ReadFile("other-name.dat"), kNew);
  const struct stat after = StatOf(folder.path() / kSettingsFileName);
  EXPECT_EQ(after.st_ino, before.st_ino);
  EXPECT_EQ(after.st_nlink, 2u);
  EXPECT_EQ(NamesIn(folder.path()).size(), 2u);
}

// A link in our folder to a file in a folder we may not write to: a read-only file is
// refused and kept, a writable one takes the new rate in place; the link stays a link.
TEST(SaveLinks, SymbolicLinkToAFileInAFolderWeMayNotWriteTo) {
  for (const mode_t mode : {mode_t{0444}, mode_t{0644}}) {
    SCOPED_TRACE(mode);
    ScopedWorkingFolder folder;
    const fs::path theirs = folder.path() / "theirs";
    const fs::path mine = folder.path() / "mine";
    fs::create_directory(theirs);
    fs::create_directory(mine);
    folder.WriteFile("theirs/real.dat", kOld);
    fs::create_symlink("../theirs/real.dat", mine / kSettingsFileName);
    const fs::path real = theirs / "real.dat";
    ASSERT_EQ(::chmod(folder.path().c_str(), 0755), 0);
    ASSERT_EQ(::chown(real.c_str(), SavingUser(), SavingGroup()), 0);
    ASSERT_EQ(::chmod(real.c_str(), mode), 0);
    ASSERT_EQ(::chown(mine.c_str(), SavingUser(), SavingGroup()), 0);
    ASSERT_EQ(::chmod(theirs.c_str(), RunningAsSuperuser() ? 0755 : 0555), 0);
    const struct stat before = StatOf(real);

    const int result = SaveAsTheUser((mine / kSettingsFileName).string());

    ::chmod(theirs.c_str(), 0755);
    if (result == kCannotSetUp) GTEST_SKIP() << "cannot give up the superuser's rights here";
    const bool writable = (mode & S_IWUSR) != 0;
    EXPECT_EQ(result, writable ? 0 : kErrorAccessDenied);
    EXPECT_TRUE(fs::is_symlink(mine / kSettingsFileName));
    EXPECT_EQ(folder.ReadFile("theirs/real.dat"), writable ? kNew : kOld);
    EXPECT_EQ(StatOf(real).st_ino, before.st_ino);
    EXPECT_EQ(StatOf(real).st_uid, before.st_uid);
    EXPECT_EQ(NamesIn(mine), std::vector<std::string>{kSettingsFileName});
    EXPECT_EQ(NamesIn(theirs), std::vector<std::string>{"real.dat"});
  }
}

}  // namespace
