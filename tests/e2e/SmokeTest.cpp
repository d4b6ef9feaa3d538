// The real program on a private X server: it opens maximised, answers clicks on its bars,
// animates after Start, stands still after Pause and ends with 0 on Alt+X.
#include <gtest/gtest.h>

#include <QImage>
#include <chrono>
#include <thread>

#include "tests/common/LabFixture.h"
#include "tests/e2e/XSession.h"

namespace {

constexpr int kScreenWidth = 1024;
constexpr int kScreenHeight = 768;

// The first row below the menu bar: the client area's background is pure white.
int ClientTop(const QImage& shot) {
  for (int y = 0; y < shot.height(); ++y) {
    if (shot.pixel(kScreenWidth - 3, y) == qRgb(255, 255, 255)) return y;
  }
  return -1;
}

bool SameArea(const QImage& a, const QImage& b, QRect area) {
  return a.copy(area) == b.copy(area);
}

void Sleep(double seconds) {
  std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

TEST(EndToEnd, ManualLabStartPauseAndExit) {
  if (!HaveTools()) GTEST_SKIP() << "Xvfb, xdotool or ImageMagick's import is missing";
  XSession session(kScreenWidth, kScreenHeight);
  ASSERT_TRUE(session.Ok());
  ScopedWorkingFolder folder;
  folder.WriteFile("molvap.dat", "1\r\n");  // the fastest pace: frames are sure to come

  RunningProgram program(session, folder.path(), MOLVAP_BINARY);
  ASSERT_TRUE(program.WaitForWindow("Molvap", 15));
  std::string id = session.Output("xdotool search --onlyvisible --name '^Molvap$' | head -1");
  while (!id.empty() && (id.back() == '\n' || id.back() == ' ')) id.pop_back();
  session.Shell("xdotool windowfocus --sync " + id + " >/dev/null 2>&1");
  Sleep(0.5);

  QImage start = session.Screenshot();
  ASSERT_FALSE(start.isNull());
  const int top = ClientTop(start);
  ASSERT_GT(top, 0);
  const int bottom = kScreenHeight;  // maximised: the client area reaches the screen's foot
  const QRect vessel(kScreenWidth / 2 + 2, bottom - 250, 196, 235);
  // The piston stands 50 px above the floor and the vessel is empty at start.
  const QRect piston(kScreenWidth / 2, bottom - 110, 200, 50);
  EXPECT_GT(piston.width() * piston.height() - CountPixels(start, piston, qRgb(255, 255, 255)),
            5000);
  EXPECT_EQ(CountPixels(start, vessel, qRgb(0, 0, 255)), 0);
  // The moles row's marker is green ("Variable"), the volume row's red ("Constant").
  EXPECT_GT(CountPixels(start, QRect(220, top + 100, 80, 16), qRgb(0, 255, 0)), 20);
  EXPECT_GT(CountPixels(start, QRect(220, top + 50, 80, 16), qRgb(255, 0, 0)), 20);

  // Page clicks in the right half of the moles bar's shaft add gas, two positions each.
  session.Shell("xdotool mousemove 180 " + std::to_string(top + 106) +
                " click --repeat 25 --delay 30 1");
  Sleep(0.5);
  const QImage filled = session.Screenshot();
  EXPECT_GT(CountPixels(filled, vessel, qRgb(0, 0, 255)), 100) << "no molecules shown";

  // Whether the vessel changes over half a second after `key`.
  const auto vesselMovesAfter = [&](const char* key) {
    session.Shell(std::string("xdotool key ") + key);
    Sleep(0.3);
    const QImage before = session.Screenshot();
    Sleep(0.5);
    return !SameArea(before, session.Screenshot(), vessel);
  };
  EXPECT_TRUE(vesselMovesAfter("alt+s")) << "the molecules did not move after Start";
  EXPECT_FALSE(vesselMovesAfter("alt+p")) << "the molecules moved after Pause";

  session.Shell("xdotool key alt+x");
  // Thirty seconds: the sanitized build checks the whole heap for leaks on the way out, which
  // takes long on a machine busy with other tests.
  const std::optional<int> code = program.WaitForExit(30);
  ASSERT_TRUE(code.has_value()) << "Alt+X did not end the program";
  EXPECT_EQ(*code, 0);
}

}  // namespace
