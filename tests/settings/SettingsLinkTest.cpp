// What stands at the settings file's name decides how a save goes: a symbolic link is
// written through to the plain file it leads to, in that file's own folder, and stays a
// link; anything that is no plain file and no link to one is refused with "access denied"
// and left exactly as it was. None of this depends on permissions, so every case runs the
// same for the superuser as for a user; the program runs them in a test of its own so that
// the permission cases that the superuser cannot meet never hide them as skipped.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "settings/SettingsFile.h"
#include "tests/common/LabFixture.h"

namespace fs = std::filesystem;

namespace {

const std::string kOld = "1234\r\n";
const std::string kNew = "7\r\n";
constexpr std::int16_t kNewRate = 7;
// A save that waits this long is stuck (writing into a pipe nobody reads, say).
constexpr unsigned kStuckSeconds = 10;
constexpr int kStuck = 201;

// Saves in a child process, so that a save stuck on a pipe or a device ends the case
// instead of the whole program.
int SaveInAChild(const fs::path& path) {
  const pid_t child = ::fork();
  if (child == 0) {
    ::alarm(kStuckSeconds);
    ::_exit(WriteSettings(kNewRate, path.string()));
  }
  int status = 0;
  if (child < 0 || ::waitpid(child, &status, 0) != child) return -1;
  if (WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM) return kStuck;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Every name in `folder` and the folders beneath it, as paths relative to it; links are
// listed, not followed.
void AddNamesUnder(const fs::path& top, const fs::path& folder, std::vector<std::string>& names) {
  for (const auto& entry : fs::directory_iterator(folder)) {
    names.push_back(entry.path().lexically_relative(top).string());
    if (!entry.is_symlink() && entry.is_directory()) AddNamesUnder(top, entry.path(), names);
  }
}

std::vector<std::string> NamesUnder(const fs::path& folder) {
  std::vector<std::string> names;
  AddNamesUnder(folder, folder, names);
  std::sort(names.begin(), names.end());
  return names;
}

// What a name is, without following a link: its kind, its identity and when it changed,
// and where a link points.
struct Entry {
  bool exists = false;
  mode_t kind = 0;
  ino_t inode = 0;
  timespec changed{};
  std::string linkText;
};

Entry EntryAt(const fs::path& path) {
  Entry entry;
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0) return entry;
  entry.exists = true;
  entry.kind = info.st_mode & S_IFMT;
  entry.inode = info.st_ino;
  entry.changed = info.st_mtim;
  if (S_ISLNK(info.st_mode)) entry.linkText = fs::read_symlink(path).string();
  return entry;
}

void ExpectUnchanged(const Entry& before, const Entry& after, const std::string& what) {
  SCOPED_TRACE(what);
  EXPECT_EQ(after.exists, before.exists);
  EXPECT_EQ(after.kind, before.kind);
  EXPECT_EQ(after.inode, before.inode);
  EXPECT_EQ(after.changed.tv_sec, before.changed.tv_sec);
  EXPECT_EQ(after.changed.tv_nsec, before.changed.tv_nsec);
  EXPECT_EQ(after.linkText, before.linkText);
}

bool MakeSocketAt(const fs::path& path) {
  sockaddr_un address{};
  if (path.string().size() >= sizeof address.sun_path) return false;
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  if (fd < 0) return false;
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
  const bool bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  ::close(fd);  // the socket's name stays in the folder
  return bound;
}

// A character device that drops what is written to it, as /dev/null does. The superuser
// gets one of its own in the scratch folder: a save that wrongly replaced it must not touch
// the machine's. A user cannot make one, nor replace /dev/null, and links to that.
std::optional<fs::path> MakeDevice(const fs::path& folder) {
  if (::geteuid() != 0) return fs::path("/dev/null");
  const fs::path device = folder / "device";
  if (::mknod(device.c_str(), S_IFCHR | 0666, ::makedev(1, 3)) != 0) return std::nullopt;
  return device;
}

// The case's folders: the working folder, and "profile", another folder, where the file a
// link leads to usually lives.
struct Scratch {
  fs::path work;
  fs::path profile;
  fs::path Named() const { return work / kSettingsFileName; }
};

struct LinkCase {
  const char* name;
  // Puts what the case is about at the settings file's name; false when it cannot be made
  // here.
  std::function<bool(const Scratch&)> setUp;
  int error;
  // For a save that succeeds: the file the new text goes into, relative to the working
  // folder, reached through the link.
  const char* writtenFile;
};

void PrintTo(const LinkCase& c, std::ostream* out) {
  *out << c.name;
}

void WriteText(const fs::path& path, const std::string& text) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  ASSERT_NE(file, nullptr) << path;
  std::fwrite(text.data(), 1, text.size(), file);
  std::fclose(file);
}

std::string ReadText(const fs::path& path) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return "(cannot be read)";
  std::string text;
  char buffer[256];
  std::size_t n = 0;
  while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, n);
  std::fclose(file);
  return text;
}

const LinkCase kCases[] = {
    // Written through, the link kept.
    {"link_to_a_file_beside_it",
     [](const Scratch& s) {
       WriteText(s.work / "real.dat", kOld);
       fs::create_symlink("real.dat", s.Named());
       return true;
     },
     0, "real.dat"},
    {"link_to_a_file_in_another_folder",
     [](const Scratch& s) {
       WriteText(s.profile / "molvap.dat", kOld);
       fs::create_symlink(s.profile / "molvap.dat", s.Named());
       return true;
     },
     0, "../profile/molvap.dat"},
    {"relative_link_out_of_the_folder",
     [](const Scratch& s) {
       WriteText(s.profile / "molvap.dat", kOld);
       fs::create_symlink("../profile/molvap.dat", s.Named());
       return true;
     },
     0, "../profile/molvap.dat"},
    {"link_to_a_link_to_a_file",
     [](const Scratch& s) {
       WriteText(s.profile / "molvap.dat", kOld);
       fs::create_symlink("molvap.dat", s.profile / "current.dat");
       fs::create_symlink("../profile/current.dat", s.Named());
       return true;
     },
     0, "../profile/molvap.dat"},
    {"link_through_a_linked_folder",
     [](const Scratch& s) {
       WriteText(s.profile / "molvap.dat", kOld);
       fs::create_symlink(s.profile, s.work / "roaming");
       fs::create_symlink("roaming/molvap.dat", s.Named());
       return true;
     },
     0, "../profile/molvap.dat"},
    // Refused, left alone.
    {"folder",
     [](const Scratch& s) {
       fs::create_directory(s.Named());
       WriteText(s.Named() / "inside", kOld);
       return true;
     },
     kErrorAccessDenied, nullptr},
    {"link_to_a_folder",
     [](const Scratch& s) {
       fs::create_symlink(s.profile, s.Named());
       return true;
     },
     kErrorAccessDenied, nullptr},
    {"pipe", [](const Scratch& s) { return ::mkfifo(s.Named().c_str(), 0666) == 0; },
     kErrorAccessDenied, nullptr},
    {"link_to_a_pipe",
     [](const Scratch& s) {
       fs::create_symlink(s.profile / "pipe", s.Named());
       return ::mkfifo((s.profile / "pipe").c_str(), 0666) == 0;
     },
     kErrorAccessDenied, nullptr},
    {"socket", [](const Scratch& s) { return MakeSocketAt(s.Named()); }, kErrorAccessDenied,
     nullptr},
    {"link_to_a_device",
     [](const Scratch& s) {
       const std::optional<fs::path> device = MakeDevice(s.profile);
       if (!device) return false;
       fs::create_symlink(*device, s.Named());
       return true;
     },
     kErrorAccessDenied, nullptr},
    // A link whose file is gone (a roaming profile's share not there now) is kept for
    // when the file is back; nothing is made where it points.
    {"link_to_a_missing_file",
     [](const Scratch& s) {
       fs::create_symlink(s.profile / "molvap.dat", s.Named());
       return true;
     },
     kErrorAccessDenied, nullptr},
    {"link_into_a_missing_folder",
     [](const Scratch& s) {
       fs::create_symlink(s.profile / "share" / "molvap.dat", s.Named());
       return true;
     },
     kErrorAccessDenied, nullptr},
    {"link_in_a_loop",
     [](const Scratch& s) {
       fs::create_symlink("other.dat", s.Named());
       fs::create_symlink(kSettingsFileName, s.work / "other.dat");
       return true;
     },
     kErrorAccessDenied, nullptr},
};

class SaveWhatStandsThere : public ::testing::TestWithParam<LinkCase> {
 protected:
  ScopedWorkingFolder scratch;
};

TEST_P(SaveWhatStandsThere, WritesThroughALinkToAFileAndRefusesAnythingElse) {
  const LinkCase& c = GetParam();
  // The working folder and the profile side by side, as the cases' relative links expect.
  const Scratch s{scratch.path() / "work", scratch.path() / "profile"};
  fs::create_directory(s.work);
  fs::create_directory(s.profile);
  if (!c.setUp(s)) GTEST_SKIP() << "this machine cannot make what the case needs";

  const std::vector<std::string> namesBefore = NamesUnder(scratch.path());
  const Entry namedBefore = EntryAt(s.Named());
  const std::optional<fs::path> written =
      c.writtenFile ? std::optional(fs::weakly_canonical(s.work / c.writtenFile)) : std::nullopt;
  const Entry writtenBefore = written ? EntryAt(*written) : Entry{};

  const int result = SaveInAChild(s.Named());

  ASSERT_NE(result, kStuck) << "the save waited on what stands there";
  EXPECT_EQ(result, c.error);
  // Nothing made or removed anywhere: no fresh file left beside the link or its file, no
  // folder or file made where a link points.
  EXPECT_EQ(NamesUnder(scratch.path()), namesBefore);
  // The name keeps what stood there: the same link with the same text, or the same thing.
  ExpectUnchanged(namedBefore, EntryAt(s.Named()), "what stands at the name");
  if (written) {
    EXPECT_EQ(ReadText(*written), kNew);
    // Our own file in our own folder: replaced whole by a fresh file in its own folder.
    EXPECT_NE(EntryAt(*written).inode, writtenBefore.inode);
    EXPECT_EQ(ReadSettings(s.Named().string()).rate, kNewRate);
  } else if (std::error_code ignored; fs::exists(s.Named() / "inside", ignored)) {
    EXPECT_EQ(ReadText(s.Named() / "inside"), kOld);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, SaveWhatStandsThere, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
