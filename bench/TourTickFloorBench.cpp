// The floor for the tour's processor figure: a plain Qt window doing, forty times, what a
// tick of the heating step makes visible, and nothing of the program's own. Each tick moves
// one scroll bar by five, gives two value texts new numbers, repaints the area a heating
// tick shows (the energy panel and the piston's rows, about 39,000 pixels) from an image
// whose pixels there have changed, and waits for the next tick on the platform layer's
// clock, as the program does, which keeps the window painted. Read beside
// BM_TourStepFourPacing, it separates what the toolkit and that wait cost a tick on the
// machine of the day from what the program adds. Nothing else of ours is used.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QMainWindow>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cstdio>

#include "bench/ProcessorTime.h"
#include "bench/reference/BareLabParts.h"
#include "platform/SystemClock.h"

namespace {

// Shows its image, one rectangle of the paint at a time, as the program's canvas does.
class ImageCanvas : public QWidget {
 public:
  explicit ImageCanvas(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
  }
  QImage& Image() { return image_; }

 protected:
  void resizeEvent(QResizeEvent*) override {
    image_ = QImage(size(), QImage::Format_RGB32);
    image_.fill(Qt::white);
  }
  void paintEvent(QPaintEvent* event) override {
    QPainter painter(this);
    for (const QRect& rect : event->region()) {
      painter.setClipRect(rect);
      painter.drawImage(QPointF(0, 0), image_);
    }
  }

 private:
  QImage image_;
};

// A 1024x768 window laid out as the program's, its picture everywhere but the parts.
struct BareLab {
  QMainWindow window;
  ImageCanvas* canvas = nullptr;
  BareLabParts parts;

  BareLab() {
    canvas = new ImageCanvas(&window);
    window.setCentralWidget(canvas);
    parts = AddBareLabParts(window, *canvas);
    parts.bars[2]->setRange(0, 1000);
    // Room for the temperature's longest text.
    parts.values[2]->resize(80, 16);
    parts.values[3]->resize(80, 16);
    window.setGeometry(0, 0, 1024, 768);
    window.show();
  }
};

// What a tick does, in three parts that the benchmark's argument adds up: the wait alone;
// then the picture's new areas repainted too; then also the bar and the two value texts.
enum TickParts { kWaitOnly = 0, kWaitAndPicture = 1, kWholeTick = 2 };

void BM_TourTickFloorBareQt(benchmark::State& state) {
  const auto upTo = static_cast<TickParts>(state.range(0));
  for (auto _ : state) {
    BareLab lab;
    // Where a heating tick draws: the energy panel near the top, the piston's rows low in
    // the vessel.
    const QRect panel(572, 40, 200, 125);
    const QRect piston(512, 600, 200, 70);
    const QRegion shown = QRegion(panel) + QRegion(piston);
    platform::Clock& clock = platform::SystemClock();
    // Settled and painted once before the figures, as the program is when a step starts.
    clock.WaitUntil(clock.Now() + 0.3);

    constexpr int kTicks = 40;
    const double cpuBefore = ProcessorSeconds();
    const double wallBefore = clock.Now();
    double start = wallBefore;
    for (int tick = 0; tick < kTicks; ++tick) {
      if (upTo >= kWholeTick) {
        lab.parts.bars[2]->setValue(lab.parts.bars[2]->value() + 5);
        lab.parts.values[2]->setText(QStringLiteral("%1 K").arg(300 + 5 * tick));
        lab.parts.values[3]->setText(QStringLiteral("%1 atm").arg(24.5 + 0.41 * tick, 0, 'f', 3));
      }
      if (upTo >= kWaitAndPicture) {
        // A new picture in both areas: a ground of a shade that changes every tick.
        const QRgb ground = qRgb(255, 255, 250 + tick % 5);
        QImage& image = lab.canvas->Image();
        for (const QRect& rect : shown) {
          // Cut to the image, for a screen smaller than the window asked for.
          const QRect inside = rect & image.rect();
          for (int y = inside.top(); y <= inside.bottom(); ++y) {
            auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
            std::fill(row + inside.left(), row + inside.right() + 1, ground);
          }
        }
        lab.canvas->repaint(shown);
      }
      clock.WaitUntil(start + 0.1);
      start += 0.1;
    }
    const double wall = clock.Now() - wallBefore;
    const double cpu = ProcessorSeconds() - cpuBefore;
    state.counters["cpu_ms"] = cpu * 1000.0;
    state.counters["cpu_percent"] = 100.0 * cpu / wall;
    state.counters["step_s"] = wall;
    static const char* const kNames[] = {"the wait alone", "the wait and the picture",
                                         "the whole tick"};
    std::printf("bare Qt window, %s: %d ticks, %.2f s, processor %.1f ms (%.2f%%)\n", kNames[upTo],
                kTicks, wall, cpu * 1000.0, 100.0 * cpu / wall);
  }
}
BENCHMARK(BM_TourTickFloorBareQt)
    ->Arg(kWaitOnly)
    ->Arg(kWaitAndPicture)
    ->Arg(kWholeTick)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
