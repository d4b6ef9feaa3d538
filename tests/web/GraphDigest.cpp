// The desktop half of the graph window's equal-pixels check: in the desktop edition on the
// offscreen screen, with a fixed seed and a fake clock, the tour's first step, Graph…, and
// each further step, the second with its across axis turned over by the key I, and at the
// end every row, and the pressure up in kPa; after each, a digest of the graph window's backing
// store, as tests/web/StoreDigest.cpp takes the lab's. Prints one line of JSON. The browser half is
// tests/web/graph-pixels.test.mjs.
//
//   molvap_graph_digest SEED [SCREEN_CONFIG] [--pictures DIR] [--lang CODE]
//
// With --pictures, the graph window's own Save Picture also writes each picture into DIR
// as graph-step-N-desktop.png, for the documentation's pictures; --lang runs it in another
// language than English.
#include <QString>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Application.h"
#include "platform/Clock.h"
#include "platform/DataOut.h"
#include "platform/Dialogs.h"
#include "platform/Types.h"
#include "platform/qt/SavePath.h"
#include "resources/Catalogues.h"
#include "resources/CommandIds.h"
#include "resources/Resources.h"
#include "shell/LabApplication.h"
#include "shell/LabWindow.h"
#include "tests/common/MemorySettingsStore.h"
#include "tests/web/DesktopDigest.h"

int main(int argc, char** argv) {
  std::vector<const char*> positional;
  std::string pictures;
  for (int i = 1; i < argc; ++i) {
    if (std::string_view(argv[i]) == "--pictures" && i + 1 < argc) {
      pictures = argv[++i];
    } else if (std::string_view(argv[i]) == "--lang") {
      if (i + 1 >= argc || !resources::UseCompiledLanguage(argv[++i])) {
        std::fprintf(stderr, "%s: --lang needs the code of a compiled catalogue\n", argv[0]);
        return 2;
      }
    } else {
      positional.push_back(argv[i]);
    }
  }
  UseOffscreenScreen(positional.size() > 1 ? positional[1] : nullptr);
  const std::uint64_t seed = positional.empty() ? 7 : std::strtoull(positional[0], nullptr, 10);
  platform::FakeClock clock(seed, 1000.0);
  platform::SetClock(&clock);
  RegisterResources();
  // The tour's boxes are answered at once, as the page's test closes them.
  platform::BindMessageBox([](platform::Window*, const std::string&, const std::string&, unsigned) {
    return platform::IDOK;
  });

  MemorySettingsStore settings;
  LabApplication application(argc, argv, settings);
  application.InitInstance();
  application.ProcessPending();
  auto& window = static_cast<LabWindow&>(*application.MainWindow());

  std::string name;
  platform::BindSavePath([&](const platform::SavePathQuestion&) {
    return QString::fromStdString(pictures + "/" + name + "-desktop.png");
  });
  std::string json;
  const auto take = [&](const std::string& key) {
    application.ProcessPending();
    if (!json.empty()) json += ",";
    json += "\"" + key + "\":" + std::to_string(Digest(*window.GraphWin));
    if (pictures.empty()) return;
    name = key;
    window.GraphWin->OnCommand(CM_GRAPH_SAVE_PICTURE);
  };

  window.OnCommand(CM_AUTOMATIC);
  application.ProcessPending();
  window.OnCommand(CM_DATA_GRAPH);
  take("graph-step-1");
  window.OnCommand(CM_NEXT);
  application.ProcessPending();
  // The key I reaches the lab's window, which hands it to the graph.
  window.OnCommand(CM_GRAPH_INVERSE);
  take("graph-step-2-inverse");
  for (int step = 3; step <= 6; ++step) {
    window.OnCommand(CM_NEXT);
    take("graph-step-" + std::to_string(step));
  }
  window.GraphWin->OnCommand(CM_GRAPH_ROWS_ALL);
  take("graph-all-rows");
  // The pressure up, in kPa as the Data menu chooses it, without keeping the choice in the
  // working folder.
  window.GraphWin->OnCommand(CM_GRAPH_UP_PRESSURE);
  window.UseUnits(Units{PressureUnit::KPa, false}, false);
  take("graph-all-rows-kpa");

  const platform::Rect client = window.GraphWin->GetClientRect();
  std::printf("{\"width\":%d,\"height\":%d,%s}\n", client.Width(), client.Height(), json.c_str());
  platform::SetClock(nullptr);
  return 0;
}
