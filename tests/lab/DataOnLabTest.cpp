// The Data menu's commands on the lab's value with a host that is no window: rows recorded
// with the lab's clock and mode, the full table said once or each time asked, a link opened
// through the bars' own rules or refused, and Copy Link and Save Picture reporting back.
#include <gtest/gtest.h>

#include <string>

#include "data/StateLink.h"
#include "platform/DataOut.h"
#include "platform/Types.h"
#include "tests/lab/TestHost.h"

namespace {

class DataOnLab : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::BindClipboard([this](std::string_view text) {
      clipboard.emplace_back(text);
      return clipboardTakes;
    });
  }
  void TearDown() override { platform::BindClipboard(nullptr); }

  LabOnTestHost lab;
  TestHost& host = lab.host;
  Lab& state = lab.lab;
  std::vector<std::string> clipboard;
  bool clipboardTakes = true;
};

TEST_F(DataOnLab, RecordStateTakesTheLabsStateModeAndSecondsSinceItStarted) {
  lab.data.RecordState();
  host.clock.Advance(12.5);
  state.gas = WithVariables(state.gas, Quantity::Volume, Quantity::Temperature);
  state.gas.volume = 1.25;
  lab.data.RecordState();
  ASSERT_EQ(state.Table.Size(), 2);
  const auto rows = state.Table.Rows();
  EXPECT_EQ(rows[0].gas, GasState{});
  EXPECT_DOUBLE_EQ(rows[0].seconds, 0.0);
  EXPECT_DOUBLE_EQ(rows[1].seconds, 12.5);
  EXPECT_EQ(rows[1].gas, state.gas);
  EXPECT_EQ(rows[1].step, 0);
  EXPECT_EQ(host.rowsRecordedCalls, 2);
  EXPECT_TRUE(host.boxes.empty());

  // Outside manual mode a row carries the tour's step.
  state.ManualMode = false;
  state.TourStep = 4;
  lab.data.RecordTourTick();
  EXPECT_EQ(state.Table.Rows()[2].step, 4);
}

TEST_F(DataOnLab, AFullTableSaysSoEachTimeAskedAndOnceAfterATourStep) {
  for (int i = 0; i < StateTable::kCapacity; ++i) state.Table.Record(0, 0, state.gas);
  lab.data.RecordState();
  lab.data.RecordState();
  ASSERT_EQ(host.boxes.size(), 2u);
  EXPECT_EQ(host.boxes[0].caption, "Table Full");
  EXPECT_NE(host.boxes[0].text.find("10000"), std::string::npos);
  EXPECT_EQ(host.boxes[0].flags, platform::MB_OK | platform::MB_ICONEXCLAMATION);
  EXPECT_EQ(host.tableFullPosted, 0);

  // A tour's ticks cannot stop for a box: one is posted for later, however many ticks.
  host.boxes.clear();
  lab.data.ForgetTableFullTold();
  for (int i = 0; i < 30; ++i) lab.data.RecordTourTick();
  EXPECT_TRUE(host.boxes.empty());
  EXPECT_EQ(host.tableFullPosted, 1);
  EXPECT_EQ(state.Table.Size(), StateTable::kCapacity);

  // Said later only if the table is still full by then.
  lab.data.TellTableFull();
  EXPECT_EQ(host.boxes.size(), 1u);
  state.Table.Clear();
  lab.data.TellTableFull();
  EXPECT_EQ(host.boxes.size(), 1u);
}

TEST_F(DataOnLab, ALinkIsOpenedThroughTheBarsAsAUserWouldOrRefused) {
  const char* const links[] = {"V=0.50&n=0.100&T=298&vars=VT", "V=1.25&n=0.046&T=350&vars=nP",
                               "V=2.00&n=0.000&T=200&vars=TP"};
  for (const char* link : links) {
    SCOPED_TRACE(link);
    LabOnTestHost fresh;
    fresh.data.OpenState(link);
    EXPECT_TRUE(fresh.host.boxes.empty());
    EXPECT_EQ(StateLinkText(fresh.lab.gas), link);
    EXPECT_FALSE(fresh.host.userMoves.empty());
    ASSERT_FALSE(fresh.host.repaints.empty());
  }

  for (const char* bad : {"V=9&n=0.1&T=298&vars=VT", "hello", "V=0.50&n=0.100&T=298&vars=VV"}) {
    SCOPED_TRACE(bad);
    LabOnTestHost fresh;
    fresh.data.OpenState(bad);
    ASSERT_EQ(fresh.host.boxes.size(), 1u);
    EXPECT_EQ(fresh.host.boxes[0].caption, "State Not Opened");
    EXPECT_EQ(fresh.lab.gas, GasState{});
    EXPECT_TRUE(fresh.host.userMoves.empty());
  }

  // During the tour the bars are the tour's: a good link moves nothing.
  LabOnTestHost touring;
  touring.lab.ManualMode = false;
  touring.data.OpenState(links[1]);
  EXPECT_TRUE(touring.host.userMoves.empty());
  EXPECT_EQ(touring.lab.gas, GasState{});
}

TEST_F(DataOnLab, CopyLinkAndSavePictureSayWhatHappened) {
  state.gas.moles = 0.1;
  state.gas.pressure = 4.893;
  lab.data.CopyLink();
  ASSERT_EQ(clipboard.size(), 1u);
  EXPECT_EQ(clipboard[0], StateLinkText(state.gas));
  ASSERT_EQ(host.boxes.size(), 1u);
  EXPECT_EQ(host.boxes[0].flags, platform::MB_OK);
  EXPECT_NE(host.boxes[0].text.find(clipboard[0]), std::string::npos);

  clipboardTakes = false;
  lab.data.CopyLink();
  ASSERT_EQ(host.boxes.size(), 2u);
  EXPECT_EQ(host.boxes[1].flags, platform::MB_OK | platform::MB_ICONEXCLAMATION);
  EXPECT_NE(host.boxes[1].text.find(clipboard[0]), std::string::npos);

  lab.data.SavePicture();
  EXPECT_EQ(host.savedNames, std::vector<std::string>{"molvap.png"});
  EXPECT_EQ(host.boxes.size(), 2u);
  host.saveResult = {platform::SaveOutcome::Failed, "disk full"};
  lab.data.SavePicture();
  ASSERT_EQ(host.boxes.size(), 3u);
  EXPECT_EQ(host.boxes[2].caption, "Save Picture");
  EXPECT_NE(host.boxes[2].text.find("disk full"), std::string::npos);
  host.saveResult = {platform::SaveOutcome::Cancelled, {}};
  lab.data.SavePicture();
  EXPECT_EQ(host.boxes.size(), 3u);

  lab.data.ShowTable();
  EXPECT_EQ(host.tableShown, 1);
}

}  // namespace
