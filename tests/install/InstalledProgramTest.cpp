// The installed program under a private X server, started by its launcher from an unrelated
// folder as the desktop menu would: it opens in the user's own working folder, and a rate the
// user has saved there survives the next start.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "tests/e2e/XSession.h"
#include "tests/install/InstallTree.h"

namespace fs = std::filesystem;

namespace {

// Sets an environment variable for the programs this test starts, and puts it back after.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, const std::string& value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    setenv(name, value.c_str(), 1);
  }
  ~ScopedVariable() {
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

// The id of the program's window, without the line end.
std::string WindowId(const XSession& session) {
  std::string id = session.Output("xdotool search --onlyvisible --name '^Molvap$' | head -1");
  while (!id.empty() && (id.back() == '\n' || id.back() == ' ')) id.pop_back();
  return id;
}

// Alt+X on the program's window; its exit code, or nothing when it did not end.
std::optional<int> Exit(const XSession& session, RunningProgram& program) {
  const std::string id = WindowId(session);
  session.Shell("xdotool windowfocus --sync " + id + " >/dev/null 2>&1");
  session.Shell("xdotool key alt+x");
  return program.WaitForExit(10);
}

TEST(InstalledProgram, StartsInTheUsersFolderAndKeepsAChangedRate) {
  if (!HaveTools()) GTEST_SKIP() << "Xvfb, xdotool or ImageMagick's import is missing";
  QTemporaryDir temp;
  ASSERT_TRUE(temp.isValid());
  const fs::path root = temp.path().toStdString();
  const fs::path prefix = root / "prefix";
  const CommandResult install = InstallInto(prefix);
  ASSERT_EQ(install.exitCode, 0) << install.output;

  const fs::path home = root / "home";
  const fs::path dataHome = root / "data home";
  const fs::path elsewhere = root / "elsewhere";
  fs::create_directories(home);
  fs::create_directories(elsewhere);
  const ScopedVariable homeVariable("HOME", home.string());
  const ScopedVariable dataVariable("XDG_DATA_HOME", dataHome.string());
  const fs::path settings = dataHome / "molvap" / "molvap.dat";

  XSession session(1024, 768);
  ASSERT_TRUE(session.Ok());
  {
    RunningProgram program(session, elsewhere, InstalledLauncher(prefix).string());
    ASSERT_TRUE(program.WaitForWindow("Molvap", 15)) << "no window on the first start";
    EXPECT_EQ(ReadWholeFile(settings), "50\r\n");
    EXPECT_FALSE(fs::exists(elsewhere / "molvap.dat"));
    // Docks and task bars tie the window to its menu entry by the window class.
    if (HaveTool("xprop")) {
      const std::optional<std::string> entry =
          ReadWholeFile(InstalledData(prefix) / "applications" / "org.molvap.Molvap.desktop");
      ASSERT_TRUE(entry.has_value());
      const std::string classes = session.Output("xprop -id " + WindowId(session) + " WM_CLASS");
      const std::string wanted = DesktopEntryValue(*entry, "StartupWMClass");
      EXPECT_NE(classes.find(", \"" + wanted + "\"\n"), std::string::npos)
          << classes << "the entry says StartupWMClass=" << wanted;
    }
    EXPECT_EQ(Exit(session, program), 0);
  }

  WriteWholeFile(settings, "7\r\n");
  {
    RunningProgram program(session, elsewhere, InstalledLauncher(prefix).string());
    ASSERT_TRUE(program.WaitForWindow("Molvap", 15)) << "no window on the second start";
    EXPECT_EQ(Exit(session, program), 0);
  }
  EXPECT_EQ(ReadWholeFile(settings), "7\r\n");
}

// Started from the menu, a launcher that gave up would leave the user with nothing at all.
TEST(InstalledProgram, ShowsItsErrorBoxWhenTheWorkingFolderCannotBeMade) {
  if (!HaveTools()) GTEST_SKIP() << "Xvfb, xdotool or ImageMagick's import is missing";
  QTemporaryDir temp;
  ASSERT_TRUE(temp.isValid());
  const fs::path root = temp.path().toStdString();
  const fs::path prefix = root / "prefix";
  const CommandResult install = InstallInto(prefix);
  ASSERT_EQ(install.exitCode, 0) << install.output;

  const fs::path home = root / "home";
  const fs::path elsewhere = root / "elsewhere";
  fs::create_directories(home);
  fs::create_directories(elsewhere);
  // A file where the data folder should be: the working folder cannot be made, not even
  // with root's rights.
  WriteWholeFile(home / "data", "");
  const ScopedVariable homeVariable("HOME", home.string());
  const ScopedVariable dataVariable("XDG_DATA_HOME", (home / "data").string());

  XSession session(1024, 768);
  ASSERT_TRUE(session.Ok());
  const fs::path errors = root / "stderr";
  RunningProgram program(session, elsewhere, InstalledLauncher(prefix).string(), errors);
  ASSERT_TRUE(program.WaitForWindow("Molvap", 15)) << "no error box";
  const std::string box = WindowId(session);
  session.Shell("xdotool windowfocus --sync " + box + " >/dev/null 2>&1");
  session.Shell("xdotool key Return");

  // 3: the folder the settings file should be in does not exist.
  EXPECT_EQ(program.WaitForExit(30), 3);
  const std::string said = ReadWholeFile(errors).value_or("");
  EXPECT_NE(said.find("Molvap cannot go on: error 3."), std::string::npos) << said;
  EXPECT_NE(said.find("working folder"), std::string::npos) << said;
  EXPECT_EQ(said.find("terminate"), std::string::npos) << said;
  EXPECT_FALSE(fs::exists(elsewhere / "molvap.dat"));
}

}  // namespace
