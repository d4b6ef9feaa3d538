#pragma once
// A host for the tour and the Data commands without any window: bars are numbers held in
// their ranges, texts are strings, boxes are recorded and answered at once, the frames are
// drawn into a backing store of its own, and each tick's state is kept as the frame showed
// it. The clock is fake, so a whole tour takes no time.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/DataCommands.h"
#include "data/DataHost.h"
#include "lab/Lab.h"
#include "platform/BackingStore.h"
#include "platform/Clock.h"
#include "platform/Types.h"
#include "tour/Tour.h"
#include "tour/TourHost.h"

struct ToldBox {
  std::string text;
  std::string caption;
  unsigned flags = 0;
};

// What a tick's frame showed: the lab's gas and piston, and the texts under the bars.
struct TickSeen {
  GasState gas;
  int pistonHeight = 0;
  int moleculeCount = 0;
  std::string texts[4];
};

class TestHost final : public TourHost, public DataHost {
 public:
  explicit TestHost(Lab& lab);
  ~TestHost() override;

  // --- the tour's host
  void ShowManualMenus() override { menus = "manual"; }
  void ShowTourMenus() override { menus = "tour"; }
  void GrayStartAndPause() override { startAndPauseGrayed = true; }
  void RedrawMenuBar() override { ++menuBarRedraws; }
  void Tell(std::string_view text, std::string_view caption) override {
    boxes.push_back({std::string(text), std::string(caption), 0});
  }
  platform::Rect ClientRect() const override { return client; }
  platform::DeviceContext BeginDrawing() override;
  void EndDrawing(platform::DeviceContext& dc) override;
  void RepaintLater(bool erase) override { repaints.push_back(erase); }
  void ShowNow() override { ++shown; }
  int StepBar(Quantity q, int delta) override;
  void WriteQuantity(Quantity q) override;
  void ShowValueText(Quantity q) override;
  void RepaintBars() override {}
  void StartMotion() override { running = true; }
  void StopMotion() override { running = false; }
  void TickDrawn() override;

  // --- the Data commands' host
  int Tell(std::string_view text, std::string_view caption, unsigned flags) override {
    boxes.push_back({std::string(text), std::string(caption), flags});
    return answer;
  }
  void TellTableFullLater() override { ++tableFullPosted; }
  void TellNotKeptLater() override { ++notKeptPosted; }
  void RowsRecorded() override { ++rowsRecordedCalls; }
  void ShowTableWindow() override { ++tableShown; }
  void ShowGraphWindow() override { ++graphShown; }
  platform::SaveResult SavePicture(std::string_view suggestedName) override {
    savedNames.emplace_back(suggestedName);
    return saveResult;
  }
  platform::SaveResult SaveText(std::string_view suggestedName, std::string_view text) override {
    savedNames.emplace_back(suggestedName);
    savedTexts.emplace_back(text);
    return saveResult;
  }
  void MoveBarAsUser(Quantity q, int position) override;
  void RepaintLater() override { repaints.push_back(false); }

  static int Index(Quantity q) { return static_cast<int>(q); }
  const std::string& Text(Quantity q) const { return texts[Index(q)]; }
  int Bar(Quantity q) const { return bars[Index(q)]; }

  Lab& lab;
  platform::FakeClock clock{7, 5000.0};
  // Records tour ticks as the window does; set by the fixture.
  DataCommands* data = nullptr;

  platform::Rect client{0, 0, 1024, 700};
  std::shared_ptr<platform::BackingStore> store;
  std::string menus;
  bool startAndPauseGrayed = false;
  int menuBarRedraws = 0;
  std::vector<ToldBox> boxes;
  std::vector<bool> repaints;
  int shown = 0;
  int bars[4] = {0, 0, 0, 0};
  std::string texts[4];
  bool running = false;
  std::vector<TickSeen> ticks;
  int openContexts = 0;
  int tableFullPosted = 0;
  int notKeptPosted = 0;
  // The button each box with a question is answered with.
  int answer = platform::IDOK;
  std::vector<std::string> savedTexts;
  int rowsRecordedCalls = 0;
  int tableShown = 0;
  int graphShown = 0;
  std::vector<std::string> savedNames;
  platform::SaveResult saveResult{platform::SaveOutcome::Saved, {}};
  std::vector<std::pair<Quantity, int>> userMoves;
  // The bars the tour stepped, tick by tick.
  std::vector<Quantity> stepped;
};

// A lab at its start-up state, with the tour and the Data commands on a test host.
struct LabOnTestHost {
  LabOnTestHost();
  ~LabOnTestHost();
  Lab lab;
  TestHost host{lab};
  Tour tour{lab, host};
  DataCommands data{lab, host};
};
