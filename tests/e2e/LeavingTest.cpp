// Leaving the real program on a private X server with rows recorded and not yet saved: Alt+X
// asks "Save the data table before leaving?", and each answer does what it says. Without
// unsaved rows the program ends at once, as it always has.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>

#include "tests/common/LabFixture.h"
#include "tests/e2e/XSession.h"

namespace fs = std::filesystem;

namespace {

constexpr double kWindowWait = 15;
// The sanitized build checks the whole heap for leaks on the way out.
constexpr double kExitWait = 30;

void Sleep(double seconds) {
  std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

std::string FirstWindow(const XSession& session, const std::string& title) {
  std::istringstream lines(
      session.Output("xdotool search --onlyvisible --name '^" + title + "$' 2>/dev/null"));
  std::string id;
  std::getline(lines, id);
  return id;
}

// Sends `keys` to the window titled `title` once it shows; false when it did not.
bool KeysTo(const XSession& session, RunningProgram& program, const std::string& title,
            const std::string& keys) {
  if (!program.WaitForWindow(title, kWindowWait)) return false;
  session.Shell("xdotool windowfocus --sync " + FirstWindow(session, title) + " >/dev/null 2>&1");
  // A box or dialog takes the keyboard once it has laid itself out.
  Sleep(0.5);
  session.Shell("xdotool key " + keys);
  return true;
}

std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class Leaving : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (HaveTools()) session_ = std::make_unique<XSession>(1024, 768);
  }
  static void TearDownTestSuite() { session_.reset(); }

  void SetUp() override {
    if (!HaveTools()) GTEST_SKIP() << "Xvfb, xdotool or ImageMagick's import is missing";
    ASSERT_TRUE(session_->Ok());
    folder_.WriteFile("molvap.dat", "50\r\n");
  }

  // The program with the scratch folder as its home (the save dialog offers the CSV there),
  // its lab shown and `rows` rows recorded with R.
  std::unique_ptr<RunningProgram> Start(int rows) {
    auto program =
        std::make_unique<RunningProgram>(*session_, folder_.path(), MOLVAP_BINARY,
                                         LaunchOptions{{}, {"HOME=" + folder_.path().string()}});
    if (!program->WaitForWindow("Molvap", kWindowWait)) return nullptr;
    lab_ = FirstWindow(*session_, "Molvap");
    session_->Shell("xdotool windowfocus --sync " + lab_ + " >/dev/null 2>&1");
    Sleep(0.5);
    for (int i = 0; i < rows; ++i) session_->Shell("xdotool key r");
    Sleep(0.2);
    session_->Shell("xdotool key alt+x");
    return program;
  }

  const XSession& Session() const { return *session_; }
  fs::path Csv() const { return folder_.path() / "molvap-data.csv"; }

  ScopedWorkingFolder folder_;
  std::string lab_;
  static inline std::unique_ptr<XSession> session_;
};

TEST_F(Leaving, WithNoRowsAltXEndsAtOnceWithZero) {
  const auto program = Start(0);
  ASSERT_TRUE(program) << "no lab window";
  const std::optional<int> code = program->WaitForExit(kExitWait);
  ASSERT_TRUE(code.has_value()) << "Alt+X did not end the program";
  EXPECT_EQ(*code, 0);
  EXPECT_FALSE(fs::exists(Csv()));
}

TEST_F(Leaving, CancelAndEscapeStayInTheLab) {
  for (const char* keys : {"Escape", "Tab Tab Return"}) {
    SCOPED_TRACE(keys);
    const auto program = Start(2);
    ASSERT_TRUE(program) << "no lab window";
    ASSERT_TRUE(KeysTo(Session(), *program, "Unsaved Rows", keys)) << "no question asked";
    EXPECT_FALSE(program->WaitForExit(1.5).has_value()) << "the program ended";
    EXPECT_EQ(FirstWindow(Session(), "Unsaved Rows"), "");
    EXPECT_NE(FirstWindow(Session(), "Molvap"), "");
    EXPECT_FALSE(fs::exists(Csv()));
  }
}

TEST_F(Leaving, DontSaveEndsWithZeroAndWritesNothing) {
  const auto program = Start(1);
  ASSERT_TRUE(program) << "no lab window";
  ASSERT_TRUE(KeysTo(Session(), *program, "Unsaved Rows", "alt+n")) << "no question asked";
  const std::optional<int> code = program->WaitForExit(kExitWait);
  ASSERT_TRUE(code.has_value()) << "Don't Save did not end the program";
  EXPECT_EQ(*code, 0);
  EXPECT_FALSE(fs::exists(Csv()));
}

TEST_F(Leaving, SaveWritesTheTableThenEndsWithZero) {
  const auto program = Start(3);
  ASSERT_TRUE(program) << "no lab window";
  // Save is the question's default; Return in the dialog takes the offered name.
  ASSERT_TRUE(KeysTo(Session(), *program, "Unsaved Rows", "Return")) << "no question asked";
  ASSERT_TRUE(KeysTo(Session(), *program, "Save", "Return")) << "no save dialog";
  const std::optional<int> code = program->WaitForExit(kExitWait);
  ASSERT_TRUE(code.has_value()) << "saving did not end the program";
  EXPECT_EQ(*code, 0);
  const std::string csv = ReadAll(Csv());
  // The header and three rows, each ending CRLF.
  std::size_t lines = 0;
  for (std::size_t at = csv.find("\r\n"); at != std::string::npos; at = csv.find("\r\n", at + 2))
    ++lines;
  EXPECT_EQ(lines, 4u) << csv;
}

TEST_F(Leaving, ASaveDialogCancelledGoesBackToTheLab) {
  const auto program = Start(1);
  ASSERT_TRUE(program) << "no lab window";
  ASSERT_TRUE(KeysTo(Session(), *program, "Unsaved Rows", "Return")) << "no question asked";
  ASSERT_TRUE(KeysTo(Session(), *program, "Save", "Escape")) << "no save dialog";
  EXPECT_FALSE(program->WaitForExit(1.5).has_value()) << "the program ended";
  EXPECT_NE(FirstWindow(Session(), "Molvap"), "");
  EXPECT_FALSE(fs::exists(Csv()));
}

}  // namespace
