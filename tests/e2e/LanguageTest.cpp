// The real program picks its language as a user starts it: from --lang, or from the locale
// variables when no option is given. The menu bar, read back from the screen, shows which
// language it took: the same language shows the same bar however it was chosen, and
// another language another bar.
#include <gtest/gtest.h>

#include <QImage>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "tests/common/LabFixture.h"
#include "tests/e2e/XSession.h"

namespace {

constexpr int kScreenWidth = 1024;
constexpr int kScreenHeight = 768;

// The locale variables the program reads, cleared so that only a test's own choice counts.
const std::vector<std::string> kNoLocale = {"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE"};

// The menu bar as the program started with `options` shows it: the rows above the client
// area's first pure white row. Null when the window did not come.
QImage MenuBar(const XSession& session, LaunchOptions options) {
  options.environment.insert(options.environment.begin(), kNoLocale.begin(), kNoLocale.end());
  ScopedWorkingFolder folder;
  folder.WriteFile("molvap.dat", "50\r\n");
  RunningProgram program(session, folder.path(), MOLVAP_BINARY, options);
  if (!program.WaitForWindow("Molvap", 15)) return {};
  // The first paint follows the window's mapping.
  std::this_thread::sleep_for(std::chrono::milliseconds(800));
  const QImage shot = session.Screenshot();
  for (int y = 0; y < shot.height(); ++y) {
    if (shot.pixel(kScreenWidth - 3, y) == qRgb(255, 255, 255)) {
      return y > 0 ? shot.copy(0, 0, kScreenWidth, y) : QImage();
    }
  }
  return {};
}

TEST(EndToEnd, TheMenuBarIsInTheLanguageTheUserChose) {
  if (!HaveTools()) GTEST_SKIP() << "Xvfb, xdotool or ImageMagick's import is missing";
  XSession session(kScreenWidth, kScreenHeight);
  ASSERT_TRUE(session.Ok());

  const QImage english = MenuBar(session, {{"--lang", "en"}, {}});
  const QImage c = MenuBar(session, {{}, {"LANG=C"}});
  const QImage germanByLocale = MenuBar(session, {{}, {"LANG=de_DE.UTF-8"}});
  const QImage germanByOption = MenuBar(session, {{"--lang", "de"}, {}});
  const QImage french = MenuBar(session, {{"--lang", "fr"}, {"LANG=de_DE.UTF-8"}});
  for (const QImage* bar : {&english, &c, &germanByLocale, &germanByOption, &french}) {
    ASSERT_FALSE(bar->isNull()) << "no window or no menu bar";
  }
  // The C locale is English.
  EXPECT_EQ(c, english);
  // LANG chooses German as the option does, and German is not English.
  EXPECT_EQ(germanByLocale, germanByOption);
  EXPECT_NE(germanByLocale, english);
  // The option outranks the locale: French, neither English nor German.
  EXPECT_NE(french, english);
  EXPECT_NE(french, germanByOption);
}

}  // namespace
