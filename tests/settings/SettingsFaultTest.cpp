// Saving the rate when the world gets in the way: a folder the program may not write to
// (also when the tests run as the superuser), a read-only file system, and the program
// killed at any moment of the save. The file must keep its old text or hold the new one
// whole, never be empty or cut.
#include <grp.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/ptrace.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "settings/SettingsFile.h"
#include "tests/common/LabFixture.h"

namespace fs = std::filesystem;

namespace {

const std::string kOld = "1234\r\n";
const std::string kNew = "32000\r\n";
// A child that could not set up what the test needs exits with this.
constexpr int kCannotSetUp = 200;

// Runs `body` in a child process and gives its exit code, or -1 if it did not exit.
int InChild(const std::function<int()>& body) {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(body());
  int status = 0;
  if (child < 0 || ::waitpid(child, &status, 0) != child) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The superuser passes every permission check; a child that gives up its rights meets
// them as a user does. Returns false when the rights cannot be given up.
bool BecomeAnOrdinaryUser() {
  if (::geteuid() != 0) return true;
  constexpr uid_t kNobody = 65534;
  return ::setgroups(0, nullptr) == 0 && ::setgid(kNobody) == 0 && ::setuid(kNobody) == 0 &&
         ::geteuid() == kNobody;
}

std::vector<std::string> OtherFiles(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().filename() != kSettingsFileName) names.push_back(entry.path().filename());
  }
  return names;
}

void RemoveOtherFiles(const fs::path& folder) {
  for (const std::string& name : OtherFiles(folder)) fs::remove(folder / name);
}

TEST(SettingsFault, ReadOnlyFolderIsAccessDeniedEvenForTheSuperuser) {
  ScopedWorkingFolder folder;
  folder.WriteFile(kSettingsFileName, kOld);
  // A writable file in a read-only folder is saved into; a read-only one is refused.
  fs::permissions(folder.path() / kSettingsFileName,
                  fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  fs::permissions(folder.path(), fs::perms::owner_read | fs::perms::owner_exec |
                                     fs::perms::group_read | fs::perms::group_exec |
                                     fs::perms::others_read | fs::perms::others_exec);

  const int code = InChild([] {
    if (!BecomeAnOrdinaryUser()) return kCannotSetUp;
    return WriteSettings(7);
  });

  fs::permissions(folder.path(), fs::perms::owner_write, fs::perm_options::add);
  if (code == kCannotSetUp) GTEST_SKIP() << "cannot give up the superuser's rights here";
  EXPECT_EQ(code, kErrorAccessDenied);
  EXPECT_EQ(folder.ReadFile(kSettingsFileName), kOld);
  EXPECT_TRUE(OtherFiles(folder.path()).empty());
}

TEST(SettingsFault, ReadOnlyFileSystemIsAccessDenied) {
  ScopedWorkingFolder folder;
  folder.WriteFile(kSettingsFileName, kOld);
  const std::string where = folder.path().string();

  // The folder is mounted read-only over itself in a mount namespace of the child's own,
  // which goes away with the child.
  const int code = InChild([&where] {
    const int flags = ::geteuid() == 0 ? CLONE_NEWNS : CLONE_NEWUSER | CLONE_NEWNS;
    if (::unshare(flags) != 0) return kCannotSetUp;
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return kCannotSetUp;
    if (::mount(where.c_str(), where.c_str(), nullptr, MS_BIND, nullptr) != 0) {
      return kCannotSetUp;
    }
    if (::mount(nullptr, where.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0) {
      return kCannotSetUp;
    }
    // The working folder still names the writable mount beneath; go through the path.
    return WriteSettings(7, where + "/" + kSettingsFileName);
  });

  if (code == kCannotSetUp) GTEST_SKIP() << "no mount namespaces here";
  EXPECT_EQ(code, kErrorAccessDenied);
  EXPECT_EQ(folder.ReadFile(kSettingsFileName), kOld);
  EXPECT_TRUE(OtherFiles(folder.path()).empty());
}

// --- killed while saving ------------------------------------------------------------------

enum class Outcome { Killed, Finished, CannotTrace, Lost };

// Runs a child that saves the new rate, stops it at each entry to and exit from a system
// call, and kills it at the `killAt`-th such stop (counting from 1). A child that gets to
// the end first is Finished.
Outcome SaveKilledAtSystemCall(int killAt, int& stopsSeen) {
  const pid_t child = ::fork();
  if (child == 0) {
    if (::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) ::_exit(kCannotSetUp);
    ::raise(SIGSTOP);
    ::_exit(WriteSettings(32000) == 0 ? 0 : 1);
  }
  if (child < 0) return Outcome::Lost;
  int status = 0;
  if (::waitpid(child, &status, 0) != child) return Outcome::Lost;
  if (WIFEXITED(status)) return Outcome::CannotTrace;
  ::ptrace(PTRACE_SETOPTIONS, child, nullptr,
           reinterpret_cast<void*>(PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL));

  stopsSeen = 0;
  int pass = 0;  // a signal that stopped the child is delivered when it goes on
  for (;;) {
    if (stopsSeen == killAt) {
      ::kill(child, SIGKILL);
      ::waitpid(child, &status, 0);
      return Outcome::Killed;
    }
    ::ptrace(PTRACE_SYSCALL, child, nullptr, reinterpret_cast<void*>(static_cast<long>(pass)));
    pass = 0;
    if (::waitpid(child, &status, 0) != child) return Outcome::Lost;
    if (WIFEXITED(status)) return WEXITSTATUS(status) == 0 ? Outcome::Finished : Outcome::Lost;
    if (WIFSIGNALED(status)) return Outcome::Lost;
    if (WSTOPSIG(status) == (SIGTRAP | 0x80)) {
      ++stopsSeen;
    } else if (WSTOPSIG(status) != SIGSTOP) {
      pass = WSTOPSIG(status);
    }
  }
}

TEST(SettingsFault, KilledAtAnySystemCallOfTheSaveLeavesTheOldFileOrTheNewOne) {
  ScopedWorkingFolder folder;
  int killed = 0;
  int keptOld = 0;
  int hadNew = 0;
  int stops = 0;
  int leftBehind = 0;  // kills that left the fresh file beside the settings file
  Outcome last = Outcome::Killed;
  // Every stop in turn, until the child saves without being stopped for good.
  for (int killAt = 1; killAt < 10000 && last == Outcome::Killed; ++killAt) {
    RemoveOtherFiles(folder.path());
    folder.WriteFile(kSettingsFileName, kOld);
    last = SaveKilledAtSystemCall(killAt, stops);
    if (last == Outcome::CannotTrace) GTEST_SKIP() << "processes cannot be traced here";
    ASSERT_NE(last, Outcome::Lost) << "at stop " << killAt;
    const std::string text = folder.ReadFile(kSettingsFileName);
    ASSERT_TRUE(text == kOld || text == kNew)
        << "killed at stop " << killAt << ": '" << text << "'";
    if (last == Outcome::Killed) {
      ++killed;
      if (!OtherFiles(folder.path()).empty()) ++leftBehind;
      (text == kOld ? keptOld : hadNew)++;
    }
  }
  EXPECT_EQ(last, Outcome::Finished);
  EXPECT_EQ(folder.ReadFile(kSettingsFileName), kNew);
  // The save makes a file, writes, syncs, closes and renames: a dozen stops at least, and
  // kills on both sides of the rename.
  EXPECT_GE(killed, 12);
  EXPECT_GT(keptOld, 0);
  EXPECT_GT(hadNew, 0);
  RecordProperty("stops", stops);
  RecordProperty("left_behind", leftBehind);
}

TEST(SettingsFault, KilledAtRandomMomentsWhileSavingAgainAndAgain) {
  ScopedWorkingFolder folder;
  folder.WriteFile(kSettingsFileName, kOld);
  std::mt19937 random(20240611);
  int sawOld = 0;
  int sawNew = 0;
  for (int round = 0; round < 150; ++round) {
    const pid_t child = ::fork();
    if (child == 0) {
      for (long k = 0;; ++k) {
        if (WriteSettings(k % 2 == 0 ? 32000 : 1234) != 0) ::_exit(1);
      }
    }
    ASSERT_GT(child, 0);
    std::this_thread::sleep_for(
        std::chrono::microseconds(std::uniform_int_distribution<int>(0, 3000)(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child ended by itself in round " << round;

    const std::string text = folder.ReadFile(kSettingsFileName);
    ASSERT_TRUE(text == kOld || text == kNew) << "round " << round << ": '" << text << "'";
    (text == kOld ? sawOld : sawNew)++;
    RemoveOtherFiles(folder.path());
  }
  RecordProperty("old", sawOld);
  RecordProperty("new", sawNew);
}

}  // namespace
