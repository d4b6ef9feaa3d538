// The desktop half of the check of what the tour's boxes stand over: in the desktop edition
// on the offscreen screen, with a fixed seed and a fake clock, a changed manual scene, then
// Automatic and Next to the end of the tour, with the desktop's own message boxes. While
// each box is up, its modal loop paints the window beneath; the picture is read then, by
// the digest tests/web/StoreDigest.cpp uses, and the box is closed with OK. Prints one line
// of JSON. The browser half is tests/web/under-box.test.mjs.
//
// The page runs idle passes between the steps at times of its own clock; it says how many,
// and as many are run here at the same points:
//   molvap_under_box_digest SEED PASSES_BEFORE_AUTOMATIC PASSES_AFTER_STEP_1 ... _6
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <span>
#include <string>
#include <vector>

#include "platform/Application.h"
#include "platform/Clock.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/Types.h"
#include "resources/CommandIds.h"
#include "resources/Resources.h"
#include "shell/LabApplication.h"
#include "shell/LabWindow.h"
#include "tests/common/MemorySettingsStore.h"
#include "tests/web/DesktopDigest.h"

namespace {

void RunPasses(platform::Application& application, long passes) {
  application.RunPasses(passes);
  // The message the last pass posted is dispatched before anything else happens.
  application.ProcessPending();
}

struct UnderBox {
  std::string caption;
  std::uint32_t digest;
};

// The standard box, closed with OK once its modal loop has painted the window beneath.
void ReadUnderEveryBox(const LabWindow& window, std::vector<UnderBox>& read) {
  platform::BindMessageBox([&window, &read](platform::Window* owner, const std::string& text,
                                            const std::string& caption, unsigned type) {
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, &window, &read, caption] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) return;
      timer->stop();
      timer->deleteLater();
      // What the loop has not delivered yet, such as a paint asked for as the box came up.
      QCoreApplication::processEvents();
      read.push_back({caption, Digest(window)});
      box->button(QMessageBox::Ok)->click();
    });
    timer->start();
    return platform::StandardMessageBox()(owner, text, caption, type);
  });
}

}  // namespace

int main(int argc, char** argv) {
  UseOffscreenScreen();
  const std::uint64_t seed = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 7;
  std::vector<long> passes;
  for (int i = 2; i < argc; ++i) passes.push_back(std::strtol(argv[i], nullptr, 10));
  passes.resize(7, 0);
  // The page's fake clock starts where this one does.
  platform::FakeClock clock(seed, 1000.0);
  platform::SetClock(&clock);
  RegisterResources();

  MemorySettingsStore settings;
  LabApplication application(argc, argv, settings);
  application.InitInstance();
  application.ProcessPending();
  auto& window = static_cast<LabWindow&>(*application.MainWindow());

  // A changed manual scene: 0.080 mol by the keyboard, volume and temperature chosen as the
  // variables, 40 kelvin more, and the molecules set moving for 30 frames.
  Press(application, *window.MolesBar, platform::ScrollBar::Action::PageRight, 20);
  platform::BindDialog([](platform::Window&, const platform::DialogTemplate&, std::span<const int>,
                          std::span<std::uint16_t> words) {
    const std::uint16_t choice[] = {1, 0, 1, 0};
    std::copy(std::begin(choice), std::end(choice), words.begin());
    return platform::IDOK;
  });
  window.OnCommand(CM_CHANGE_VARIABLES);
  application.ProcessPending();
  Press(application, *window.TemperatureBar, platform::ScrollBar::Action::LineRight, 40);
  window.OnCommand(CM_START);
  application.ProcessPending();
  for (int frame = 0; frame < 30; ++frame) {
    RunPasses(application, std::max(1L, application.IdlePassesUntilVisible()));
  }
  RunPasses(application, passes[0]);
  const std::uint32_t manual = Digest(window);

  std::vector<UnderBox> boxes;
  ReadUnderEveryBox(window, boxes);
  std::vector<std::uint32_t> steps;
  window.OnCommand(CM_AUTOMATIC);
  application.ProcessPending();
  for (std::size_t step = 1; step <= 6; ++step) {
    RunPasses(application, passes[step]);
    steps.push_back(Digest(window));
    // After step six: the completion box, then manual mode.
    window.OnCommand(CM_NEXT);
    application.ProcessPending();
  }
  const std::uint32_t end = Digest(window);

  const platform::Rect client = window.GetClientRect();
  std::printf("{\"width\":%d,\"height\":%d,\"manual\":%u,\"boxes\":[", client.right - client.left,
              client.bottom - client.top, manual);
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    std::printf("%s{\"caption\":\"%s\",\"digest\":%u}", i ? "," : "", boxes[i].caption.c_str(),
                boxes[i].digest);
  }
  std::printf("],\"steps\":[");
  for (std::size_t i = 0; i < steps.size(); ++i) std::printf("%s%u", i ? "," : "", steps[i]);
  std::printf("],\"end\":%u}\n", end);
  platform::SetClock(nullptr);
  return 0;
}
