// The installed launcher starts the program in the user's own working folder, makes the
// settings file there once and never overwrites it, and finds the program wherever the
// install has been moved. A stand-in program reports where it was started.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "tests/install/InstallTree.h"

namespace fs = std::filesystem;

namespace {

constexpr int kStandInExitCode = 3;

class Launcher : public ::testing::Test {
 protected:
  // One install for the whole suite, its program replaced by the stand-in.
  static void SetUpTestSuite() {
    suite_ = std::make_unique<QTemporaryDir>();
    ASSERT_TRUE(suite_->isValid());
    prefix_ = fs::path(suite_->path().toStdString()) / "install prefix";
    report_ = fs::path(suite_->path().toStdString()) / "report";
    const CommandResult install = InstallInto(prefix_);
    ASSERT_EQ(install.exitCode, 0) << install.output;
    const fs::path program = InstalledProgram(prefix_);
    ASSERT_TRUE(fs::exists(program));
    // The stand-in writes the folder it runs in, its number of arguments and each argument
    // on a line of its own.
    WriteWholeFile(program,
                   "#!/bin/sh\n{ pwd -P; echo \"$#\"; for a; do printf '%s\\n' \"$a\"; done; } >'" +
                       report_.string() + "'\nexit " + std::to_string(kStandInExitCode) + "\n");
    fs::permissions(program, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
  }
  static void TearDownTestSuite() { suite_.reset(); }

  void SetUp() override {
    ASSERT_TRUE(temp_.isValid());
    fs::remove(report_);
    // Quotes and blanks in the user's folders must not confuse the launcher.
    home_ = fs::path(temp_.path().toStdString()) / "a teacher's home";
    elsewhere_ = fs::path(temp_.path().toStdString()) / "started from here";
    fs::create_directories(home_);
    fs::create_directories(elsewhere_);
  }

  // Only what a desktop session would pass on, nothing from the test's own environment.
  QProcessEnvironment Environment(const std::optional<std::string>& dataHome) const {
    QProcessEnvironment environment;
    environment.insert("PATH", "/usr/bin:/bin");
    environment.insert("HOME", QString::fromStdString(home_.string()));
    if (dataHome) environment.insert("XDG_DATA_HOME", QString::fromStdString(*dataHome));
    return environment;
  }

  CommandResult Start(const QProcessEnvironment& environment, const fs::path& launcher) const {
    return RunCommand(launcher.string(), {}, environment, elsewhere_);
  }
  CommandResult Start(const std::optional<std::string>& dataHome = std::nullopt) const {
    return Start(Environment(dataHome), InstalledLauncher(prefix_));
  }

  // The folder the stand-in ran in, or nothing when it did not run.
  static std::optional<fs::path> StartedIn() {
    const std::optional<std::string> report = ReadWholeFile(report_);
    if (!report) return std::nullopt;
    return fs::path(report->substr(0, report->find('\n')));
  }
  static std::optional<std::string> Arguments() {
    const std::optional<std::string> report = ReadWholeFile(report_);
    if (!report) return std::nullopt;
    return report->substr(report->find('\n') + 1);
  }

  fs::path DefaultFolder() const { return home_ / ".local" / "share" / "molvap"; }

  static inline std::unique_ptr<QTemporaryDir> suite_;
  static inline fs::path prefix_;
  static inline fs::path report_;
  QTemporaryDir temp_;
  fs::path home_;
  fs::path elsewhere_;
};

TEST_F(Launcher, ChoosesTheWorkingFolderFromTheDataHome) {
  struct Case {
    const char* name;
    std::optional<std::string> dataHome;  // "~" stands for the home folder
    std::string folderUnderHome;
  };
  const Case cases[] = {
      {"absolute XDG_DATA_HOME", "~/my data", "my data/molvap"},
      {"no XDG_DATA_HOME", std::nullopt, ".local/share/molvap"},
      {"empty XDG_DATA_HOME", "", ".local/share/molvap"},
      {"relative XDG_DATA_HOME is ignored", "relative/data", ".local/share/molvap"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(home_);
    fs::create_directories(home_);
    fs::remove(report_);
    std::optional<std::string> dataHome = c.dataHome;
    if (dataHome && dataHome->starts_with("~")) dataHome = home_.string() + dataHome->substr(1);

    const CommandResult result = Start(dataHome);
    EXPECT_EQ(result.exitCode, kStandInExitCode) << result.output;
    const fs::path folder = home_ / c.folderUnderHome;
    ASSERT_TRUE(StartedIn().has_value()) << result.output;
    EXPECT_EQ(*StartedIn(), fs::canonical(folder));
    EXPECT_EQ(ReadWholeFile(folder / "molvap.dat"), "50\r\n");
    EXPECT_EQ(Arguments(), "0\n");
    EXPECT_FALSE(fs::exists(elsewhere_ / "relative"));
    EXPECT_FALSE(fs::exists(elsewhere_ / "molvap.dat"));
  }
}

TEST_F(Launcher, MakesTheSettingsFileOnceAndKeepsAChangedRate) {
  fs::create_directories(DefaultFolder());  // a folder left without its file
  ASSERT_EQ(Start().exitCode, kStandInExitCode);
  EXPECT_EQ(ReadWholeFile(DefaultFolder() / "molvap.dat"), "50\r\n");

  WriteWholeFile(DefaultFolder() / "molvap.dat", "7\r\n");
  ASSERT_EQ(Start().exitCode, kStandInExitCode);
  EXPECT_EQ(ReadWholeFile(DefaultFolder() / "molvap.dat"), "7\r\n");

  // Whatever the user's file holds, it is the program's to judge, not the launcher's.
  WriteWholeFile(DefaultFolder() / "molvap.dat", "");
  ASSERT_EQ(Start().exitCode, kStandInExitCode);
  EXPECT_EQ(ReadWholeFile(DefaultFolder() / "molvap.dat"), "");
}

TEST_F(Launcher, FindsTheProgramInAMovedInstallThroughALinkOnThePath) {
  const fs::path copied = fs::path(temp_.path().toStdString()) / "copied";
  const fs::path moved = fs::path(temp_.path().toStdString()) / "moved install";
  fs::copy(prefix_, copied, fs::copy_options::recursive | fs::copy_options::copy_symlinks);
  fs::rename(copied, moved);  // nothing is left where the copy was made
  const fs::path bin = home_ / "bin";
  fs::create_directories(bin);
  fs::create_symlink(InstalledLauncher(moved), bin / "molvap");

  // As a desktop runs Exec=molvap: looked up on the PATH, where only the link is.
  QProcessEnvironment environment = Environment(std::nullopt);
  environment.insert("PATH", QString::fromStdString(bin.string()) + ":/usr/bin:/bin");
  const CommandResult result = RunCommand("/bin/sh", {"-c", "molvap"}, environment, elsewhere_);
  EXPECT_EQ(result.exitCode, kStandInExitCode) << result.output;
  ASSERT_TRUE(StartedIn().has_value());
  EXPECT_EQ(*StartedIn(), fs::canonical(DefaultFolder()));
}

TEST_F(Launcher, TakesTheHomeFromThePasswordDatabaseWithoutHome) {
  // A stand-in for the password database's getent: the test's home is the user's home
  // there, given only when asked for the user's own entry by number.
  const fs::path bin = fs::path(temp_.path().toStdString()) / "bin";
  fs::create_directories(bin);
  const auto database = [&](const std::optional<std::string>& homeField) {
    std::string script = "#!/bin/sh\n[ \"$1\" = passwd ] && [ \"$2\" = \"$(id -u)\" ] || exit 2\n";
    if (homeField) {
      script +=
          "printf '%s\\n' \"teacher:x:$(id -u):$(id -g):A Teacher:" + *homeField + ":/bin/sh\"\n";
    } else {
      script += "exit 2\n";  // no entry, as for a number that belongs to nobody
    }
    WriteWholeFile(bin / "getent", script);
    fs::permissions(bin / "getent", fs::perms::owner_all);
  };

  struct Case {
    const char* name;
    std::optional<std::string> home;          // HOME as passed on; nothing: unset
    std::optional<std::string> databaseHome;  // the home field; nothing: no entry at all
    bool startsAtHome;  // else the program is told a settings file that cannot be had
  };
  const std::string databaseHome = home_.string();
  const Case cases[] = {
      {"HOME unset", std::nullopt, databaseHome, true},
      {"HOME empty", "", databaseHome, true},
      {"HOME relative", "relative home", databaseHome, true},
      {"HOME unset and no entry", std::nullopt, std::nullopt, false},
      {"HOME unset and an empty home field", std::nullopt, "", false},
      {"HOME unset and a relative home field", std::nullopt, "relative home", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(home_);
    fs::create_directories(home_);
    fs::remove(report_);
    database(c.databaseHome);
    QProcessEnvironment environment = Environment(std::nullopt);
    environment.insert("PATH", QString::fromStdString(bin.string()) + ":/usr/bin:/bin");
    if (c.home) {
      environment.insert("HOME", QString::fromStdString(*c.home));
    } else {
      environment.remove("HOME");
    }

    const CommandResult result = Start(environment, InstalledLauncher(prefix_));

    // The program runs either way, to show its window or its own error box.
    EXPECT_EQ(result.exitCode, kStandInExitCode) << result.output;
    ASSERT_TRUE(StartedIn().has_value()) << result.output;
    if (c.startsAtHome) {
      EXPECT_EQ(*StartedIn(), fs::canonical(DefaultFolder()));
      EXPECT_EQ(ReadWholeFile(DefaultFolder() / "molvap.dat"), "50\r\n");
      EXPECT_EQ(Arguments(), "0\n");
    } else {
      // Reading the settings there gives "path not found", in a box the user sees; a
      // terminal also says why.
      EXPECT_EQ(Arguments(), "1\n--settings-file=/nonexistent/.local/share/molvap/molvap.dat\n");
      EXPECT_EQ(*StartedIn(), fs::canonical(elsewhere_));
      EXPECT_NE(result.output.find("no home folder"), std::string::npos) << result.output;
      EXPECT_FALSE(fs::exists(home_ / ".local"));
    }
    // Nothing made where the launcher was started from, nor at a relative home.
    EXPECT_TRUE(fs::is_empty(elsewhere_));
  }
}

TEST_F(Launcher, NamesTheSettingsFileToTheProgramWhenTheFolderCannotBeUsed) {
  // A file stands where the folder should be made. Its name would run a command if the
  // launcher ever let a shell read it.
  const std::string blocked = "blocked '$(touch pwned)' \"; -x";
  WriteWholeFile(home_ / blocked, "");
  const CommandResult result = Start(home_.string() + "/" + blocked);

  // The program runs, told where its settings should have been, to report the error itself.
  EXPECT_EQ(result.exitCode, kStandInExitCode) << result.output;
  EXPECT_EQ(Arguments(),
            "1\n--settings-file=" + (home_ / blocked / "molvap" / "molvap.dat").string() + "\n");
  EXPECT_EQ(StartedIn(), fs::canonical(elsewhere_));
  // A terminal still shows why.
  EXPECT_NE(result.output.find("working folder"), std::string::npos) << result.output;
  EXPECT_FALSE(fs::exists(elsewhere_ / "pwned"));
  EXPECT_FALSE(fs::exists(home_ / "pwned"));
  EXPECT_FALSE(fs::exists(elsewhere_ / "molvap.dat"));
}

}  // namespace
