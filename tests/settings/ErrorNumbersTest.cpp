// What the user is told when the settings file cannot be used: an error box that gives the
// error number, then the program ends with that number as its exit code. The numbers are
// the program's published ones, written out here rather than taken from its constants.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QMessageBox>
#include <QPushButton>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/Menu.h"
#include "resources/CommandIds.h"
#include "tests/common/LabFixture.h"
#include "tests/platform/WindowTestSupport.h"

namespace fs = std::filesystem;

namespace {

enum class When { Start, Return };

struct ErrorCase {
  const char* cause;
  When when;
  // Spoils the working folder (already entered) just before the start or the Return.
  void (*spoil)(const fs::path& folder);
  int number;
};

void PrintTo(const ErrorCase& c, std::ostream* out) {
  *out << c.cause;
}

const ErrorCase kCases[] = {
    {"missing_file", When::Start, [](const fs::path& f) { fs::remove(f / "molvap.dat"); }, 2},
    // The working folder is deleted while the program runs.
    {"missing_folder", When::Return, [](const fs::path& f) { fs::remove_all(f); }, 3},
    {"access_denied", When::Start,
     [](const fs::path& f) {
       fs::remove(f / "molvap.dat");
       fs::create_directory(f / "molvap.dat");
     },
     5},
    // Reading the start of a process's own memory fails with an input/output error.
    {"read_error", When::Start,
     [](const fs::path& f) {
       fs::remove(f / "molvap.dat");
       fs::create_symlink("/proc/self/mem", f / "molvap.dat");
     },
     100},
    // A disk that takes no more bytes.
    {"write_error", When::Return,
     [](const fs::path&) {
       std::signal(SIGXFSZ, SIG_IGN);
       rlimit limit{};
       getrlimit(RLIMIT_FSIZE, &limit);
       limit.rlim_cur = 1;
       setrlimit(RLIMIT_FSIZE, &limit);
     },
     101},
    {"not_an_integer", When::Start,
     [](const fs::path& f) {
       std::FILE* file = std::fopen((f / "molvap.dat").c_str(), "wb");
       std::fputs("abc\r\n", file);
       std::fclose(file);
     },
     106},
};

class SettingsErrorNumbers : public LabFixture, public ::testing::WithParamInterface<ErrorCase> {
 protected:
  SettingsErrorNumbers() { createInSetUp = false; }
};

TEST_P(SettingsErrorNumbers, BoxGivesTheNumberAndTheProgramEndsWithIt) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const ErrorCase& c = GetParam();
  // The box's text is the only one with digits: the number, and no other.
  const std::string boxShows = "box \\[[^0-9]*" + std::to_string(c.number) +
                               "[^0-9]*\\] window shown=" + (c.when == When::Start ? "0" : "1");
  EXPECT_EXIT(
      {
        window_test::WhenModal([this](QWidget& modal) {
          auto* box = qobject_cast<QMessageBox*>(&modal);
          if (box == nullptr) return;
          // The report goes to a file too, which a case's size limit would cut off.
          rlimit limit{};
          getrlimit(RLIMIT_FSIZE, &limit);
          limit.rlim_cur = limit.rlim_max;
          setrlimit(RLIMIT_FSIZE, &limit);
          std::fprintf(stderr, "box [%s] window shown=%d\n", box->text().toUtf8().constData(),
                       window != nullptr && window->IsVisible() ? 1 : 0);
          box->button(QMessageBox::Ok)->click();
        });
        if (c.when == When::Start) {
          c.spoil(folder->path());
          CreateWindow();
        } else {
          CreateWindow();
          window->GetMenu()->Choose(CM_CHANGE_RATE);
          c.spoil(folder->path());
          window->RateWin->GetMenu()->Choose(CM_RETURN);
        }
        std::fprintf(stderr, "the program went on\n");
        std::_Exit(0);
      },
      ::testing::ExitedWithCode(c.number), boxShows);
}

INSTANTIATE_TEST_SUITE_P(Causes, SettingsErrorNumbers, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.cause); });

}  // namespace
