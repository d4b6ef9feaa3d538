// The desktop half of the equal-pixels check: runs a script of user actions in the desktop
// edition on the offscreen screen, with a fixed seed and a fake clock, and prints a digest
// of the main window's backing store after each step, as one line of JSON. The browser
// half (tests/web/pixels.test.mjs) runs the same script in the page and compares.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Application.h"
#include "platform/Clock.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/Look.h"
#include "platform/Translation.h"
#include "platform/Types.h"
#include "resources/Catalogues.h"
#include "resources/CommandIds.h"
#include "resources/Resources.h"
#include "shell/LabApplication.h"
#include "shell/LabWindow.h"
#include "shell/LookChoice.h"
#include "tests/common/MemorySettingsStore.h"
#include "tests/web/DesktopDigest.h"

// Arguments: the seed, and the offscreen screen's configuration file when the test wants a
// screen other than the desktop tests' own (one of device pixel ratio 2, say); anywhere
// among them --lang CODE for a language other than English.
int main(int argc, char** argv) {
  std::vector<const char*> positional;
  for (int i = 1; i < argc; ++i) {
    if (std::string_view(argv[i]) != "--lang") {
      positional.push_back(argv[i]);
    } else if (i + 1 >= argc || !resources::UseCompiledLanguage(argv[++i])) {
      std::fprintf(stderr, "%s: --lang needs the code of a compiled catalogue\n", argv[0]);
      return 2;
    }
  }
  UseOffscreenScreen(positional.size() > 1 ? positional[1] : nullptr);
  const std::uint64_t seed = positional.empty() ? 7 : std::strtoull(positional[0], nullptr, 10);
  // The page's fake clock starts where this one does.
  platform::FakeClock clock(seed, 1000.0);
  platform::SetClock(&clock);
  RegisterResources();

  MemorySettingsStore settings;
  LabApplication application(argc, argv, settings);
  application.InitInstance();
  application.ProcessPending();
  auto& window = static_cast<LabWindow&>(*application.MainWindow());
  const platform::Rect client = window.GetClientRect();
  const std::uint32_t startUp = Digest(window);

  // Moles to 0.100 by the keyboard: Page Down 25 times on the moles bar.
  Press(application, *window.MolesBar, platform::ScrollBar::Action::PageRight, 25);
  const std::uint32_t moles = Digest(window);

  // Volume and temperature chosen as the variables in the dialog, with OK.
  platform::BindDialog([](platform::Window&, const platform::DialogTemplate&, std::span<const int>,
                          std::span<std::uint16_t> words) {
    const std::uint16_t choice[] = {1, 0, 1, 0};
    std::copy(std::begin(choice), std::end(choice), words.begin());
    return platform::IDOK;
  });
  window.OnCommand(CM_CHANGE_VARIABLES);
  application.ProcessPending();
  const std::uint32_t variables = Digest(window);

  // The temperature up by five arrow keys.
  Press(application, *window.TemperatureBar, platform::ScrollBar::Action::LineRight, 5);
  const std::uint32_t temperature = Digest(window);

  // Start, and 100 frames of the animation, each pass counted rather than timed.
  window.OnCommand(CM_START);
  application.ProcessPending();
  for (int frame = 0; frame < 100; ++frame) {
    application.RunPasses(std::max(1L, application.IdlePassesUntilVisible()));
    // The frame's message, posted by the last pass, is dispatched before the next step.
    application.ProcessPending();
  }
  const std::uint32_t frames = Digest(window);

  // The look with more contrast, as the Data menu's High Contrast gives it, without keeping
  // it in this folder for the next run.
  window.OnCommand(CM_PAUSE);
  ShowLook(window, platform::Look::Contrast, false);
  window.InvalidateRect(false);
  application.ProcessPending();
  const std::uint32_t contrast = Digest(window);

  std::printf(
      "{\"width\":%d,\"height\":%d,\"molesPosition\":%d,\"temperaturePosition\":%d,"
      "\"startUp\":%u,\"moles\":%u,\"variables\":%u,\"temperature\":%u,\"frames\":%u,"
      "\"contrast\":%u}\n",
      client.right - client.left, client.bottom - client.top, window.MolesBar->GetPosition(),
      window.TemperatureBar->GetPosition(), startUp, moles, variables, temperature, frames,
      contrast);
  platform::SetClock(nullptr);
  return 0;
}
