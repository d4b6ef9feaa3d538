// The Data menu on a real lab: what is recorded and when, the table window, the texts and
// files that leave the program, and states opened from links.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "data/StateLink.h"
#include "data/TableText.h"
#include "gas/ValueTexts.h"
#include "platform/Application.h"
#include "platform/DataOut.h"
#include "resources/CommandIds.h"
#include "tests/common/QueueOnly.h"
#include "tests/tour/TourFixture.h"

using namespace platform;

namespace {

struct SavedFile {
  std::string name;
  std::string text;
  std::optional<Picture> picture;
};

class LabDataTest : public TourFixture {
 protected:
  void SetUp() override {
    TourFixture::SetUp();
    BindClipboard([this](std::string_view text) {
      clipboard.emplace_back(text);
      return clipboardTakes;
    });
    BindSave([this](Window*, const SaveRequest& request) {
      saved.push_back({std::string(request.suggestedName), std::string(request.text),
                       request.picture ? std::optional<Picture>(*request.picture) : std::nullopt});
      return saveResult;
    });
  }
  void TearDown() override {
    BindClipboard(nullptr);
    BindSave(nullptr);
    TourFixture::TearDown();
  }

  int Rows() const { return window->lab.Table.Size(); }
  const StateRow& Row(int i) const { return window->lab.Table.Rows()[static_cast<std::size_t>(i)]; }
  void Dispatch() { queue.ProcessPending(); }

  QueueOnly queue;
  std::vector<std::string> clipboard;
  bool clipboardTakes = true;
  std::vector<SavedFile> saved;
  SaveResult saveResult{SaveOutcome::Saved, {}};
};

TEST_F(LabDataTest, RecordStateTakesTheStateAsTheLabShowsItAndTheTimeSinceItStarted) {
  window->OnCommand(CM_RECORD_STATE);
  DragTo(*window->MolesBar, 50);
  recorder.WaitUntil(recorder.Now() + 12.5);
  window->OnCommand(CM_RECORD_STATE);
  ASSERT_EQ(Rows(), 2);
  const StateRow& row = Row(1);
  EXPECT_EQ(row.number, 2);
  EXPECT_EQ(row.step, 0);
  EXPECT_GE(Row(0).seconds, 0.0);
  EXPECT_DOUBLE_EQ(row.seconds - Row(0).seconds, 12.5);
  EXPECT_EQ(Row(0).gas, GasState{});
  EXPECT_EQ(row.gas, window->Gas());
  EXPECT_EQ(MolesValueText(row.gas.moles), window->MolesText->GetText());
  EXPECT_EQ(PressureValueText(row.gas.pressure), " 4.893 atm");
  EXPECT_TRUE(messageBoxes.empty());
}

// Each tick of a step draws one point of the state graph; the table gets exactly those
// points, in order, marked with the step.
TEST_F(LabDataTest, EveryTourTickIsARowOfItsStepWithTheStateItsFrameShowed) {
  RunTourTo(6);
  ASSERT_EQ(static_cast<std::size_t>(Rows()), recorder.frames.size());
  std::vector<int> perStep(7, 0);
  for (int i = 0; i < Rows(); ++i) {
    const StateRow& row = Row(i);
    const FrameSnapshot& frame = recorder.frames[static_cast<std::size_t>(i)];
    EXPECT_EQ(row.number, i + 1);
    ASSERT_GE(row.step, 1);
    ASSERT_LE(row.step, 6);
    ++perStep[static_cast<std::size_t>(row.step)];
    EXPECT_EQ(row.gas.volume, frame.volume) << "row " << i + 1;
    EXPECT_EQ(row.gas.moles, frame.moles) << "row " << i + 1;
    EXPECT_EQ(row.gas.temperature, frame.temperature) << "row " << i + 1;
    EXPECT_EQ(row.gas.pressure, frame.pressure) << "row " << i + 1;
    if (i > 0) {
      EXPECT_GE(row.step, Row(i - 1).step);
    }
  }
  // Step one fills the vessel one moles-bar position a tick: 100 points of P against n.
  EXPECT_EQ(perStep[1], 100);
  for (int step = 2; step <= 6; ++step) EXPECT_GT(perStep[static_cast<std::size_t>(step)], 0);
  for (int i = 0; i < perStep[1]; ++i) {
    EXPECT_TRUE(Row(i).gas.molesVariable && Row(i).gas.pressureVariable);
    EXPECT_DOUBLE_EQ(Row(i).gas.moles, (i + 1) / 500.0);
  }
}

TEST_F(LabDataTest, AFullTableRecordsNothingMoreAndSaysSoOnceForATourAndEachTimeAsked) {
  for (int i = 0; i < StateTable::kCapacity - 1; ++i) window->lab.Table.Record(0, 0, window->Gas());
  window->OnCommand(CM_RECORD_STATE);
  EXPECT_EQ(Rows(), StateTable::kCapacity);
  EXPECT_TRUE(messageBoxes.empty());

  window->OnCommand(CM_RECORD_STATE);
  window->OnCommand(CM_RECORD_STATE);
  EXPECT_EQ(Rows(), StateTable::kCapacity);
  ASSERT_EQ(messageBoxes.size(), 2u);
  EXPECT_NE(messageBoxes[0].text.find("10000"), std::string::npos) << messageBoxes[0].text;

  // A whole step of refused ticks: one box, after the step rather than in it.
  messageBoxes.clear();
  window->OnCommand(CM_AUTOMATIC);
  const std::size_t tourBoxes = messageBoxes.size();
  Dispatch();
  EXPECT_EQ(Rows(), StateTable::kCapacity);
  ASSERT_EQ(messageBoxes.size(), tourBoxes + 1);
  EXPECT_EQ(messageBoxes.back().caption, "Table Full");
}

TEST_F(LabDataTest, TheTableWindowShowsTheRowsAndFollowsNewOnes) {
  DragTo(*window->MolesBar, 50);
  window->OnCommand(CM_RECORD_STATE);
  window->OnCommand(CM_DATA_TABLE);
  TableWindow& table = *window->TableWin;
  ASSERT_TRUE(table.IsVisible());
  ASSERT_EQ(table.View->RowCount(), 1);
  EXPECT_EQ(table.View->ColumnCount(), static_cast<int>(TableHeaders().size()));
  const std::vector<std::string> cells = TableCells(Row(0));
  for (int c = 0; c < table.View->ColumnCount(); ++c)
    EXPECT_EQ(table.View->Cell(0, c), cells[static_cast<std::size_t>(c)]);

  DragTo(*window->MolesBar, 60);
  window->OnCommand(CM_RECORD_STATE);
  window->OnCommand(CM_RECORD_STATE);
  Dispatch();
  EXPECT_EQ(table.View->RowCount(), 3);
  EXPECT_EQ(table.View->Cell(2, 0), "3");
}

TEST_F(LabDataTest, ClearAsksFirstAndOnlyYesEmptiesTheTable) {
  window->OnCommand(CM_RECORD_STATE);
  window->OnCommand(CM_RECORD_STATE);
  window->OnCommand(CM_DATA_TABLE);
  TableWindow& table = *window->TableWin;

  answerMessageBox = [](const MessageBoxCall&) { return IDNO; };
  table.OnCommand(CM_TABLE_CLEAR);
  ASSERT_EQ(messageBoxes.size(), 1u);
  EXPECT_EQ(messageBoxes[0].type & 0x0F, MB_YESNO);
  EXPECT_NE(messageBoxes[0].text.find('2'), std::string::npos);
  EXPECT_EQ(Rows(), 2);
  EXPECT_EQ(table.View->RowCount(), 2);

  answerMessageBox = [](const MessageBoxCall&) { return IDYES; };
  table.OnCommand(CM_TABLE_CLEAR);
  EXPECT_EQ(Rows(), 0);
  EXPECT_EQ(table.View->RowCount(), 0);
  window->OnCommand(CM_RECORD_STATE);
  EXPECT_EQ(Row(0).number, 1);
  Dispatch();
  EXPECT_EQ(table.View->RowCount(), 1);
}

TEST_F(LabDataTest, CopyAndSaveGiveTheTablesTextsAndSayWhenTheyFail) {
  DragTo(*window->MolesBar, 50);
  window->OnCommand(CM_RECORD_STATE);
  window->OnCommand(CM_DATA_TABLE);
  TableWindow& table = *window->TableWin;

  table.OnCommand(CM_TABLE_COPY);
  ASSERT_EQ(clipboard.size(), 1u);
  EXPECT_EQ(clipboard[0], TabSeparatedText(window->lab.Table.Rows()));
  table.OnCommand(CM_TABLE_SAVE);
  ASSERT_EQ(saved.size(), 1u);
  EXPECT_EQ(saved[0].name, "molvap-data.csv");
  EXPECT_EQ(saved[0].text, CsvText(window->lab.Table.Rows()));
  EXPECT_TRUE(messageBoxes.empty());

  clipboardTakes = false;
  saveResult = {SaveOutcome::Failed, "Permission denied"};
  table.OnCommand(CM_TABLE_COPY);
  table.OnCommand(CM_TABLE_SAVE);
  ASSERT_EQ(messageBoxes.size(), 2u);
  EXPECT_NE(messageBoxes[1].text.find("Permission denied"), std::string::npos);

  saveResult = {SaveOutcome::Cancelled, {}};
  table.OnCommand(CM_TABLE_SAVE);
  EXPECT_EQ(messageBoxes.size(), 2u);
}

TEST_F(LabDataTest, SavePictureOffersTheLabsPixels) {
  DragTo(*window->MolesBar, 50);
  Repaint();
  window->OnCommand(CM_SAVE_PICTURE);
  ASSERT_EQ(saved.size(), 1u);
  EXPECT_EQ(saved[0].name, "molvap.png");
  ASSERT_TRUE(saved[0].picture.has_value());
  const Picture& picture = *saved[0].picture;
  const Rect client = window->GetClientRect();
  EXPECT_EQ(picture.width, client.Width() * picture.scale);
  EXPECT_EQ(picture.height, client.Height() * picture.scale);
}

TEST_F(LabDataTest, CopyLinkPutsThePresentStateOnTheClipboard) {
  DragTo(*window->MolesBar, 50);
  window->OnCommand(CM_COPY_LINK);
  ASSERT_EQ(clipboard.size(), 1u);
  EXPECT_EQ(clipboard[0], "V=0.50&n=0.100&T=298&vars=nP");
  ASSERT_EQ(messageBoxes.size(), 1u);
  EXPECT_NE(messageBoxes[0].text.find(clipboard[0]), std::string::npos);
}

class OpenedStateTest : public LabDataTest {
 protected:
  void SetUp() override {
    createInSetUp = false;
    LabDataTest::SetUp();
  }
  void Open(const std::string& link) {
    beforeCreate = [link](LabWindow& w) { w.OpenStateWhenShown(link); };
    CreateWindow();
    Dispatch();
  }
};

// A link's state is set by the bars' own rules: what the lab then shows is the link again,
// and every bar stands at its value.
TEST_F(OpenedStateTest, ALinkOpensTheLabInItsState) {
  const struct {
    const char* link;
    const char* volume;
    const char* moles;
    const char* temperature;
  } cases[] = {
      {"V=0.50&n=0.100&T=298&vars=VT", " 0.50", "0.100", "298 K"},
      {"V=1.25&n=0.046&T=350&vars=nP", " 1.25", "0.046", "350 K"},
      {"V=2.00&n=0.000&T=200&vars=TP", " 2.00", "0.000", "200 K"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.link);
    messageBoxes.clear();
    Open(c.link);
    EXPECT_TRUE(messageBoxes.empty());
    EXPECT_EQ(window->VolumeText->GetText(), c.volume);
    EXPECT_EQ(window->MolesText->GetText(), c.moles);
    EXPECT_EQ(window->TemperatureText->GetText(), c.temperature);
    EXPECT_EQ(StateLinkText(window->Gas()), c.link);
    for (Quantity q :
         {Quantity::Volume, Quantity::Moles, Quantity::Temperature, Quantity::Pressure})
      EXPECT_EQ(window->BarOf(q).GetPosition(), BarPosition(window->Gas(), q));
    window.reset();
  }
}

TEST_F(OpenedStateTest, ABadLinkSaysWhyAndLeavesTheStartState) {
  for (const char* link : {"V=9&n=0.1&T=298&vars=VT", "hello", "V=0.50&n=0.100&T=298&vars=VV"}) {
    SCOPED_TRACE(link);
    messageBoxes.clear();
    Open(link);
    ASSERT_EQ(messageBoxes.size(), 1u);
    EXPECT_EQ(messageBoxes[0].caption, "State Not Opened");
    EXPECT_FALSE(messageBoxes[0].text.empty());
    EXPECT_EQ(window->Gas(), GasState{});
    window.reset();
  }
}

}  // namespace
