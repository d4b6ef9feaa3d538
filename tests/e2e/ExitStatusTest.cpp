// The real program, started as a user starts it, ends with the status it promises on every
// way out: 0 when the user leaves, the error number after its error box, whether the
// settings file fails at start-up or at Return. Its standard error holds nothing but what
// the program itself says: no library's complaint, no word of a crash.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/common/LabFixture.h"
#include "tests/e2e/CloseRequest.h"
#include "tests/e2e/XSession.h"

namespace fs = std::filesystem;

namespace {

void Sleep(double seconds) {
  std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The ids of the visible top-level windows titled exactly `title`.
std::vector<std::string> Windows(const XSession& session, const std::string& title) {
  std::istringstream lines(
      session.Output("xdotool search --onlyvisible --name '^" + title + "$' 2>/dev/null"));
  std::vector<std::string> ids;
  for (std::string id; std::getline(lines, id);) {
    if (!id.empty()) ids.push_back(id);
  }
  return ids;
}

// Waits for a visible window titled `title` that is not `other`; its id, or "" on time-out.
std::string WaitForNewWindow(const XSession& session, const std::string& title,
                             const std::string& other = {}) {
  for (double waited = 0; waited < 15; waited += 0.1) {
    for (const std::string& id : Windows(session, title)) {
      if (id != other) return id;
    }
    Sleep(0.1);
  }
  return {};
}

void Key(const XSession& session, const std::string& window, const std::string& key) {
  session.Shell("xdotool windowfocus --sync " + window + " >/dev/null 2>&1");
  session.Shell("xdotool key " + key);
}

// Thirty seconds: the sanitized build checks the whole heap for leaks on the way out, which
// takes long on a machine busy with other tests.
constexpr double kExitWait = 30;

class ExitStatus : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!HaveTools()) return;
    session_ = std::make_unique<XSession>(1024, 768);
    // A desktop session gives every program a private runtime folder; without one Qt
    // warns on standard error, which is not the program's to say.
    runtime_ = std::make_unique<QTemporaryDir>();
    if (const char* old = std::getenv("XDG_RUNTIME_DIR")) oldRuntime_ = old;
    setenv("XDG_RUNTIME_DIR", runtime_->path().toLocal8Bit().constData(), 1);
  }
  static void TearDownTestSuite() {
    if (oldRuntime_) {
      setenv("XDG_RUNTIME_DIR", oldRuntime_->c_str(), 1);
    } else {
      unsetenv("XDG_RUNTIME_DIR");
    }
    runtime_.reset();
    session_.reset();
  }

  void SetUp() override {
    if (!HaveTools()) GTEST_SKIP() << "Xvfb, xdotool or ImageMagick's import is missing";
    ASSERT_TRUE(session_->Ok());
    ASSERT_TRUE(errorsFolder_.isValid());
  }

  const XSession& Session() const { return *session_; }
  fs::path ErrorsFile() const { return fs::path(errorsFolder_.path().toStdString()) / "stderr"; }

 private:
  static inline std::unique_ptr<XSession> session_;
  static inline std::unique_ptr<QTemporaryDir> runtime_;
  static inline std::optional<std::string> oldRuntime_;
  QTemporaryDir errorsFolder_;
};

enum class When { Start, Return };

struct FatalCase {
  const char* cause;
  When when;
  // Spoils the working folder just before the start or the Return.
  void (*spoil)(const fs::path& folder);
  int number;
};

void ReplaceWithFolder(const fs::path& folder) {
  fs::remove(folder / "molvap.dat");
  fs::create_directory(folder / "molvap.dat");
}

const FatalCase kFatalCases[] = {
    {"missing file", When::Start, [](const fs::path& f) { fs::remove(f / "molvap.dat"); }, 2},
    // A folder by the file's name cannot be read as a file, even with root's rights.
    {"folder in the file's place", When::Start, ReplaceWithFolder, 5},
    {"no number", When::Start,
     [](const fs::path& f) { std::ofstream(f / "molvap.dat", std::ios::binary) << "abc\r\n"; },
     106},
    {"folder in the file's place at Return", When::Return, ReplaceWithFolder, 5},
    {"working folder deleted", When::Return, [](const fs::path& f) { fs::remove_all(f); }, 3},
};

TEST_F(ExitStatus, SettingsErrorShowsItsNumberAndEndsWithItAfterOk) {
  for (const FatalCase& c : kFatalCases) {
    SCOPED_TRACE(c.cause);
    QTemporaryDir folderHolder;
    ASSERT_TRUE(folderHolder.isValid());
    const fs::path folder = fs::path(folderHolder.path().toStdString()) / "lab";
    fs::create_directory(folder);
    std::ofstream(folder / "molvap.dat", std::ios::binary) << "50\r\n";

    if (c.when == When::Start) c.spoil(folder);
    RunningProgram program(Session(), folder, MOLVAP_BINARY, ErrorsFile());
    std::string main;
    if (c.when == When::Return) {
      main = WaitForNewWindow(Session(), "Molvap");
      ASSERT_FALSE(main.empty()) << "the lab did not open";
      Key(Session(), main, "alt+r");  // Change Rate
      const std::string rate = WaitForNewWindow(Session(), "Change Rate");
      ASSERT_FALSE(rate.empty()) << "the rate window did not open";
      c.spoil(folder);
      Key(Session(), rate, "alt+r");  // Return
    }

    const std::string box = WaitForNewWindow(Session(), "Molvap", main);
    ASSERT_FALSE(box.empty()) << "no error box";
    if (c.when == When::Start) {
      // Only the box: the lab's window never came up.
      EXPECT_EQ(Windows(Session(), "Molvap").size(), 1u);
    }
    // Still there, waiting for its OK.
    EXPECT_FALSE(program.WaitForExit(0.3).has_value());
    Key(Session(), box, "Return");

    const std::optional<int> code = program.WaitForExit(kExitWait);
    ASSERT_TRUE(code.has_value()) << "OK on the box did not end the program";
    EXPECT_EQ(*code, c.number);
    EXPECT_EQ(ReadAll(ErrorsFile()),
              "Molvap cannot go on: error " + std::to_string(c.number) + ".\n");
  }
}

TEST_F(ExitStatus, EveryWayOutOfTheLabEndsWithZero) {
  struct Way {
    const char* name;
    // Leaves the program through its main window `main`; false when that could not be done.
    bool (*leave)(const XSession& session, const std::string& main);
  };
  const Way ways[] = {
      {"Alt+X",
       [](const XSession& session, const std::string& main) {
         Key(session, main, "alt+x");
         return true;
       }},
      {"Exit in the Molvap menu",
       [](const XSession& session, const std::string& main) {
         // The window stands maximised at the screen's corner: its menu bar's first
         // title, "Molvap", lies at its left end.
         session.Shell("xdotool windowfocus --sync " + main + " >/dev/null 2>&1");
         session.Shell("xdotool mousemove 20 10 click 1");
         Sleep(0.3);
         session.Shell("xdotool key x");
         return true;
       }},
      {"window closed",
       [](const XSession& session, const std::string& main) {
         return RequestClose(session.Display(), std::stoul(main));
       }},
      // The windows the lab owns go down with it.
      {"Alt+X with the rate window and a help book open",
       [](const XSession& session, const std::string& main) {
         Key(session, main, "alt+r");
         Key(session, main, "alt+h i");
         if (WaitForNewWindow(session, "Change Rate").empty() ||
             WaitForNewWindow(session, "Molvap Help").empty()) {
           return false;
         }
         Key(session, main, "alt+x");
         return true;
       }},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    ScopedWorkingFolder folder;
    folder.WriteFile("molvap.dat", "50\r\n");
    RunningProgram program(Session(), folder.path(), MOLVAP_BINARY, ErrorsFile());
    const std::string main = WaitForNewWindow(Session(), "Molvap");
    ASSERT_FALSE(main.empty()) << "the lab did not open";
    Sleep(0.3);
    ASSERT_TRUE(way.leave(Session(), main));

    const std::optional<int> code = program.WaitForExit(kExitWait);
    ASSERT_TRUE(code.has_value()) << "the program did not end";
    EXPECT_EQ(*code, 0);
    EXPECT_EQ(ReadAll(ErrorsFile()), "");
    // Leaving never saves: the file is as the user left it.
    EXPECT_EQ(folder.ReadFile("molvap.dat"), "50\r\n");
  }
}

}  // namespace
