// The graph window on a real lab: Graph… below Table… opens it beside the table, it learns
// of new rows once the program is idle (a tour tick only records), its axes follow the last
// row until the user chooses, the key I turns the across axis over from either window, and
// Copy, Save Picture and Return do what they say; the picture marks the points where the
// axes put them and a screen reader hears the lines under it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "data/GraphPicture.h"
#include "data/GraphWindow.h"
#include "platform/Application.h"
#include "platform/DataOut.h"
#include "platform/Menu.h"
#include "platform/Resources.h"
#include "resources/CommandIds.h"
#include "resources/ResourceNames.h"
#include "tests/common/QueueOnly.h"
#include "tests/tour/TourFixture.h"

using namespace platform;

namespace {

class GraphWindowTest : public TourFixture {
 protected:
  void SetUp() override {
    TourFixture::SetUp();
    BindClipboard([this](std::string_view text) {
      clipboard.emplace_back(text);
      return clipboardTakes;
    });
    BindSave([this](Window*, const SaveRequest& request) {
      savedNames.emplace_back(request.suggestedName);
      if (request.picture) savedPictures.push_back(*request.picture);
      return saveResult;
    });
  }
  void TearDown() override {
    BindClipboard(nullptr);
    BindSave(nullptr);
    TourFixture::TearDown();
  }

  GraphWindow& OpenGraph() {
    window->GetMenu()->Choose(CM_DATA_GRAPH);
    return *window->GraphWin;
  }
  void Dispatch() { queue.ProcessPending(); }

  QueueOnly queue;
  std::vector<std::string> clipboard;
  bool clipboardTakes = true;
  std::vector<std::string> savedNames;
  std::vector<Picture> savedPictures;
  SaveResult saveResult{SaveOutcome::Saved, {}};
};

TEST_F(GraphWindowTest, GraphStandsBelowTableAndOpensBesideTheTable) {
  const MenuTemplate& menu = *LoadMenu(resources::kLabMenu.Text());
  const auto data = std::find_if(menu.begin(), menu.end(),
                                 [](const MenuItem& item) { return item.text == "&Data"; });
  ASSERT_NE(data, menu.end());
  const auto table = std::find_if(data->popup.begin(), data->popup.end(),
                                  [](const MenuItem& item) { return item.id == CM_DATA_TABLE; });
  ASSERT_NE(table, data->popup.end());
  ASSERT_NE(table + 1, data->popup.end());
  EXPECT_EQ((table + 1)->id, CM_DATA_GRAPH);
  EXPECT_EQ((table + 1)->text, "&Graph…");

  window->OnCommand(CM_DATA_TABLE);
  GraphWindow& graph = OpenGraph();
  EXPECT_TRUE(graph.IsVisible());
  EXPECT_TRUE(window->TableWin->IsVisible());
  const Rect client = graph.GetClientRect();
  EXPECT_EQ(client.Width(), GraphLayout::kWidth);
  EXPECT_EQ(client.Height(), GraphLayout::kHeight);
  // Asked again, the same window comes up.
  window->GetMenu()->Choose(CM_DATA_GRAPH);
  EXPECT_EQ(window->GraphWin.get(), &graph);
}

TEST_F(GraphWindowTest, NewRowsAppearOnceTheProgramIsIdleAndATourTickOnlyRecords) {
  DragTo(*window->MolesBar, 50);
  window->OnCommand(CM_RECORD_STATE);
  GraphWindow& graph = OpenGraph();
  EXPECT_EQ(graph.Points().points.size(), 1u);
  EXPECT_EQ(graph.Texts().origin, "One point only: a line needs two.");

  DragTo(*window->MolesBar, 70);
  window->OnCommand(CM_RECORD_STATE);
  EXPECT_EQ(graph.Points().points.size(), 1u) << "looked before the program was idle";
  Dispatch();
  ASSERT_EQ(graph.Points().points.size(), 2u);
  EXPECT_EQ(graph.Texts().origin.rfind("Through the origin: P = 48.93 atm/mol × n", 0), 0u)
      << graph.Texts().origin;

  // A whole tour step with the graph open: its hundred ticks record, and the graph looks
  // once, after the step.
  int looksDuringTheStep = 0;
  recorder.onWait = [&] { looksDuringTheStep += graph.Points().points.size() != 2u; };
  window->OnCommand(CM_AUTOMATIC);
  recorder.onWait = nullptr;
  EXPECT_EQ(looksDuringTheStep, 0);
  EXPECT_EQ(graph.Points().points.size(), 2u);
  Dispatch();
  // The tour's first step calls for its own rows, n across and P up.
  EXPECT_EQ(graph.View().rows, 1);
  EXPECT_EQ(graph.Points().points.size(), 100u);
  EXPECT_EQ(graph.Texts().points, "P (atm) against n (mol). Points: 100.");

  // Clearing the table empties the graph too.
  window->OnCommand(CM_DATA_TABLE);
  answerMessageBox = [](const MessageBoxCall&) { return IDYES; };
  window->TableWin->OnCommand(CM_TABLE_CLEAR);
  Dispatch();
  EXPECT_TRUE(graph.Points().points.empty());
}

TEST_F(GraphWindowTest, TheAxesFollowTheLastRowUntilAChoiceAndTheKeyITurnsAcrossOver) {
  RunTourTo(1);
  GraphWindow& graph = OpenGraph();
  Menu& menu = *graph.GetMenu();
  EXPECT_EQ(graph.View().across, (GraphAxis{Quantity::Moles, false}));
  EXPECT_EQ(graph.View().up, (GraphAxis{Quantity::Pressure, false}));
  EXPECT_TRUE(menu.IsChecked(CM_GRAPH_ACROSS_MOLES));
  EXPECT_TRUE(menu.IsChecked(CM_GRAPH_UP_PRESSURE));
  EXPECT_TRUE(menu.IsChecked(CM_GRAPH_ROWS_MANUAL + 1));
  EXPECT_FALSE(menu.IsChecked(CM_GRAPH_ROWS_ALL));

  // Step two calls for V across and P up; I, given to the lab as the key gives it, turns V
  // into 1/V, and the straight line's slope is nRT.
  window->OnCommand(CM_NEXT);
  Dispatch();
  EXPECT_EQ(graph.View().across, (GraphAxis{Quantity::Volume, false}));
  window->OnCommand(CM_GRAPH_INVERSE);
  EXPECT_EQ(graph.View().across, (GraphAxis{Quantity::Volume, true}));
  EXPECT_TRUE(menu.IsChecked(CM_GRAPH_ACROSS_RECIPROCAL));
  EXPECT_NE(graph.Texts().prediction.find("nRT = 4.893 atm·L"), std::string::npos)
      << graph.Texts().prediction;
  // The graph's own Inverse, and the Across menu's item, turn it back and over again.
  menu.Choose(CM_GRAPH_INVERSE);
  EXPECT_FALSE(graph.View().across.reciprocal);
  menu.Choose(CM_GRAPH_ACROSS_RECIPROCAL);
  EXPECT_TRUE(graph.View().across.reciprocal);

  // A choice stays while rows of the same kind come...
  menu.Choose(CM_GRAPH_ROWS_ALL);
  window->OnCommand(CM_RECORD_STATE);
  Dispatch();
  EXPECT_EQ(graph.View().rows, kAllRows);
  EXPECT_TRUE(graph.View().across.reciprocal);
  // ... and a new step turns the graph to it.
  window->OnCommand(CM_NEXT);
  Dispatch();
  EXPECT_EQ(graph.View().rows, 3);
  EXPECT_EQ(graph.View().across, (GraphAxis{Quantity::Temperature, false}));
  EXPECT_EQ(graph.View().up, (GraphAxis{Quantity::Volume, false}));

  // One quantity never stands on both axes: choosing up's across swaps them.
  menu.Choose(CM_GRAPH_ACROSS_VOLUME);
  EXPECT_EQ(graph.View().across.quantity, Quantity::Volume);
  EXPECT_EQ(graph.View().up.quantity, Quantity::Temperature);
  EXPECT_TRUE(menu.IsChecked(CM_GRAPH_UP_TEMPERATURE));
  EXPECT_FALSE(menu.IsChecked(CM_GRAPH_UP_VOLUME));

  // Put away, the graph no longer takes the key.
  menu.Choose(CM_GRAPH_RETURN);
  EXPECT_FALSE(graph.IsVisible());
  const GraphView before = graph.View();
  window->OnCommand(CM_GRAPH_INVERSE);
  EXPECT_EQ(graph.View(), before);
}

TEST_F(GraphWindowTest, ByHandTheBarMovedRunsAcross) {
  // n and P vary at the start: the pressure bar moved last puts P across.
  DragTo(*window->MolesBar, 40);
  window->OnCommand(CM_RECORD_STATE);
  DragTo(*window->PressureBar, 60);
  window->OnCommand(CM_RECORD_STATE);
  GraphWindow& graph = OpenGraph();
  EXPECT_EQ(graph.View().across.quantity, Quantity::Pressure);
  EXPECT_EQ(graph.View().up.quantity, Quantity::Moles);
  EXPECT_EQ(graph.View().rows, kManualRows);
  EXPECT_NE(graph.Texts().prediction.find("V/(RT) = 0.02044 mol/atm"), std::string::npos)
      << graph.Texts().prediction;
}

TEST_F(GraphWindowTest, CopySavePictureAndTheScreenReaderHaveTheLinesAndThePicture) {
  RunTourTo(1);
  messageBoxes.clear();
  GraphWindow& graph = OpenGraph();
  Menu& menu = *graph.GetMenu();

  // What a screen reader reads: the lines under the picture, the axes and the count first.
  EXPECT_EQ(graph.PointsText->GetText(), "P (atm) against n (mol). Points: 100.");
  EXPECT_EQ(graph.OriginText->GetText(), "Through the origin: P = 48.93 atm/mol × n (R² = 1.000)");
  EXPECT_EQ(graph.PredictionText->GetText(),
            "PV = nRT predicts RT/V = 48.93 atm/mol (V = 0.50 L, T = 298 K).");
  EXPECT_FALSE(graph.InterceptText->GetText().empty());

  menu.Choose(CM_GRAPH_COPY);
  ASSERT_EQ(clipboard.size(), 1u);
  EXPECT_EQ(clipboard[0], graph.PointsText->GetText() + "\n" + graph.OriginText->GetText() + "\n" +
                              graph.InterceptText->GetText() + "\n" +
                              graph.PredictionText->GetText());
  clipboardTakes = false;
  menu.Choose(CM_GRAPH_COPY);
  ASSERT_EQ(messageBoxes.size(), 1u);
  EXPECT_EQ(messageBoxes[0].caption, "Copy");

  menu.Choose(CM_GRAPH_SAVE_PICTURE);
  ASSERT_EQ(savedNames, std::vector<std::string>{"molvap-graph.png"});
  ASSERT_EQ(savedPictures.size(), 1u);
  const Picture& picture = savedPictures[0];
  EXPECT_TRUE(picture.IsWhole());
  EXPECT_EQ(picture.width, GraphLayout::kWidth * picture.scale);
  EXPECT_EQ(picture.height, GraphLayout::kHeight * picture.scale);
  saveResult = {SaveOutcome::Failed, "disk full"};
  menu.Choose(CM_GRAPH_SAVE_PICTURE);
  ASSERT_EQ(messageBoxes.size(), 2u);
  EXPECT_EQ(messageBoxes[1].caption, "Save Picture");
  EXPECT_NE(messageBoxes[1].text.find("disk full"), std::string::npos);

  // The picture: each point's marker in step one's colour where the axes put it (0 to 0.2 mol
  // across, 0 to 10 atm up), the axes' far ends, and nothing of the marker's colour off the
  // plot.
  graph.UpdateWindow();
  const GraphLayout layout;
  const Rect& plot = layout.plot;
  for (const GraphPoint& p : {graph.Points().points.front(), graph.Points().points.back()}) {
    const int x = plot.left + static_cast<int>(std::lround(p.x / 0.2 * (plot.Width() - 1)));
    const int y = plot.bottom - 1 - static_cast<int>(std::lround(p.y / 10 * (plot.Height() - 1)));
    EXPECT_EQ(graph.PixelAt(x, y), MarkerColor(1)) << p.x << ", " << p.y;
  }
  EXPECT_EQ(graph.PixelAt(plot.left, plot.top), kBlack);
  EXPECT_EQ(graph.PixelAt(plot.right - 2, plot.bottom - 1), kBlack);
  int strays = 0;
  for (int y = plot.bottom + 4; y < layout.firstLineTop; ++y) {
    for (int x = 0; x < GraphLayout::kWidth; ++x) strays += graph.PixelAt(x, y) == MarkerColor(1);
  }
  EXPECT_EQ(strays, 0);
}

}  // namespace
