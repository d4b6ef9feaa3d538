// A tour frame reaches the screen before its wait, not after the step: what the screen
// shows during each wait is what the frame drew.
#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

#include "platform/qt/NativeWindow.h"
#include "resources/CommandIds.h"
#include "tests/tour/TourFixture.h"

namespace {

TEST_F(TourFixture, EveryFrameIsOnScreenWhileItsWaitRuns) {
  QWidget* canvas = window->native()->Canvas();
  ASSERT_NE(canvas, nullptr);
  QCoreApplication::processEvents();  // the window system exposes the new window
  const int b = ClientBottom();
  int frames = 0;
  int mismatches = 0;
  recorder.onWait = [&] {
    ++frames;
    // The graph square, where every frame adds a dot.
    const QPoint origin = canvas->mapTo(canvas->window(), QPoint(0, b - 200));
    const QImage screen =
        QGuiApplication::primaryScreen()
            ->grabWindow(canvas->window()->winId(), origin.x(), origin.y(), 200, 200)
            .toImage();
    for (int y = 0; y < 200; ++y) {
      for (int x = 0; x < 200; ++x) {
        const QColor shown = screen.pixelColor(x, y);
        const platform::ColorRef drawn = Pixel(x, b - 200 + y);
        if (platform::RGB(shown.red(), shown.green(), shown.blue()) != drawn) ++mismatches;
      }
    }
  };
  window->OnCommand(CM_AUTOMATIC);
  window->OnCommand(CM_NEXT);
  EXPECT_EQ(frames, 130);
  EXPECT_EQ(mismatches, 0);
}

}  // namespace
