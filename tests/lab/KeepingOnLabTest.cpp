// The data table kept for the tab's session and the question before leaving, on the lab's
// value with a store in memory: rows come back exactly after a "reload" (a second lab on the
// same store), their times go on from the table's first start, a broken store gives an empty
// table rather than a guess, a refusing store is said once, and leaving with unsaved rows
// asks and does what the answer says.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "data/KeptTable.h"
#include "data/TableText.h"
#include "platform/SessionStore.h"
#include "tests/lab/TestHost.h"

namespace {

class KeepingOnLab : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::BindSessionStore({[this](std::string_view key) -> std::optional<std::string> {
                                  const auto found = store.find(std::string(key));
                                  if (found == store.end()) return std::nullopt;
                                  return found->second;
                                },
                                [this](std::string_view key, std::string_view text) {
                                  if (refuse) return platform::KeepResult::Refused;
                                  store[std::string(key)] = std::string(text);
                                  return platform::KeepResult::Kept;
                                },
                                [this](std::string_view key) { store.erase(std::string(key)); },
                                [this] { return wall; }});
  }
  void TearDown() override { platform::BindSessionStore({}); }

  // A lab on the same store, as the page starts after a reload.
  std::unique_ptr<LabOnTestHost> Reload() {
    auto lab = std::make_unique<LabOnTestHost>();
    lab->data.RestoreKeptRows();
    return lab;
  }

  std::map<std::string, std::string> store;
  bool refuse = false;
  double wall = 1.7e9;
};

bool SameRows(std::span<const StateRow> a, std::span<const StateRow> b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i].number != b[i].number || a[i].seconds != b[i].seconds || a[i].step != b[i].step ||
        !(a[i].gas == b[i].gas))
      return false;
  }
  return true;
}

TEST_F(KeepingOnLab, RowsComeBackExactlyAndTheirTimesGoOnFromTheFirstStart) {
  auto first = std::make_unique<LabOnTestHost>();
  first->data.RecordState();
  first->host.clock.Advance(2.5);
  wall += 2.5;
  first->tour.Automatic();  // step one: 100 rows
  first->tour.EnterManualMode();
  first->lab.gas.volume = 1.0 / 3.0;  // a value no short decimal holds
  first->data.RecordState();
  ASSERT_EQ(first->lab.Table.Size(), 102);
  const double lastSeconds = first->lab.Table.Rows().back().seconds;
  const std::vector<StateRow> before(first->lab.Table.Rows().begin(),
                                     first->lab.Table.Rows().end());
  first.reset();

  // Away for 30 seconds, then the page comes back with a clock of its own.
  wall += (lastSeconds - 2.5) + 30;
  auto second = Reload();
  EXPECT_TRUE(SameRows(second->lab.Table.Rows(), before));
  EXPECT_TRUE(second->lab.Table.Unsaved());
  EXPECT_EQ(second->host.rowsRecordedCalls, 1);
  second->data.RecordState();
  const StateRow& next = second->lab.Table.Rows().back();
  EXPECT_EQ(next.number, 103);
  EXPECT_NEAR(next.seconds, lastSeconds + 30, 1e-6);
}

TEST_F(KeepingOnLab, ManyBlocksComeBackAndClearLeavesNothingKept) {
  LabOnTestHost lab;
  for (int i = 0; i < 2 * kKeptBlockRows + 7; ++i) {
    lab.lab.gas.temperature = static_cast<std::int16_t>(200 + i % 200);
    lab.data.RecordState();
  }
  EXPECT_EQ(store.count(KeptBlockKey(2)), 1u);
  EXPECT_TRUE(SameRows(Reload()->lab.Table.Rows(), lab.lab.Table.Rows()));

  lab.lab.Table.Clear();
  lab.data.TableCleared();
  EXPECT_EQ(store.size(), 1u) << "only the head stays";
  const auto again = Reload();
  EXPECT_EQ(again->lab.Table.Size(), 0);
  again->data.RecordState();
  EXPECT_EQ(again->lab.Table.Rows()[0].number, 1);
}

// The store is the browser's: what is in it may be anything, and none of it may stop the
// lab or show rows that were not recorded.
TEST_F(KeepingOnLab, AnythingButAWholeKeptTableGivesAnEmptyOne) {
  LabOnTestHost lab;
  lab.data.RecordState();
  lab.data.RecordState();
  const std::string head = store[KeptHeadKey()];
  const std::string block = store[KeptBlockKey(0)];
  const std::string nanBits = "7ff8000000000000";
  const std::string firstLine = block.substr(0, block.find('\n') + 1);
  const struct {
    const char* what;
    std::string head;
    std::string block;
  } cases[] = {
      {"no tag", head.substr(head.find('\n') + 1), block},
      {"a head counting more rows than kept",
       std::string(head).replace(head.find('\n') + 1, 1, "3"), block},
      {"rows out of order", head, block.substr(firstLine.size()) + firstLine},
      {"a field too many", head, block.substr(0, block.size() - 1) + " 0\n"},
      {"no line end", head, block.substr(0, block.size() - 1)},
      {"a time that is no number", head,
       std::string(block).replace(block.find(' ', 2) + 1,
                                  block.find(' ', block.find(' ', 2) + 1) - block.find(' ', 2) - 1,
                                  nanBits)},
      {"a step past six", head, std::string(block).replace(block.find(' ') + 1, 1, "9")},
      {"garbage", "molvap-table 1\nx y z", "\xff\xfe"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    store[KeptHeadKey()] = c.head;
    store[KeptBlockKey(0)] = c.block;
    const auto reloaded = Reload();
    EXPECT_EQ(reloaded->lab.Table.Size(), 0);
    EXPECT_FALSE(reloaded->lab.Table.Unsaved());
  }
  // The unbroken pair still comes back, so the cases above broke what they say.
  store[KeptHeadKey()] = head;
  store[KeptBlockKey(0)] = block;
  EXPECT_EQ(Reload()->lab.Table.Size(), 2);
}

TEST_F(KeepingOnLab, ARefusingStoreIsSaidOnceAndTheTableStillRecords) {
  refuse = true;
  LabOnTestHost lab;
  lab.data.RecordState();
  lab.data.RecordState();
  ASSERT_EQ(lab.host.boxes.size(), 1u);
  EXPECT_EQ(lab.host.boxes[0].caption, "Rows Not Kept");
  EXPECT_EQ(lab.lab.Table.Size(), 2);

  // In a tour's tick the box waits for the step's end.
  LabOnTestHost touring;
  touring.tour.Automatic();
  EXPECT_EQ(touring.host.notKeptPosted, 1);
  EXPECT_EQ(touring.lab.Table.Size(), 100);
  EXPECT_EQ(touring.host.boxes.size(), 2u) << "only the tour's own boxes";
}

TEST_F(KeepingOnLab, SavedOrCopiedRowsAreNotUnsavedAfterAReloadEither) {
  LabOnTestHost lab;
  lab.data.RecordState();
  EXPECT_TRUE(lab.lab.Table.Unsaved());
  lab.data.TableTakenOut();
  EXPECT_FALSE(lab.lab.Table.Unsaved());
  EXPECT_FALSE(Reload()->lab.Table.Unsaved());
  lab.data.RecordState();
  EXPECT_TRUE(Reload()->lab.Table.Unsaved());
}

TEST_F(KeepingOnLab, LeavingWithUnsavedRowsAsksAndDoesWhatTheAnswerSays) {
  {
    LabOnTestHost empty;
    EXPECT_TRUE(empty.data.MayLeave());
    EXPECT_TRUE(empty.host.boxes.empty());
  }
  const struct {
    const char* what;
    int answer;
    platform::SaveOutcome saved;
    bool leaves;
    std::size_t saves;
    std::size_t boxes;
  } cases[] = {
      {"Don't Save", platform::IDNO, platform::SaveOutcome::Saved, true, 0, 1},
      {"Cancel", platform::IDCANCEL, platform::SaveOutcome::Saved, false, 0, 1},
      {"Save, saved", platform::IDYES, platform::SaveOutcome::Saved, true, 1, 1},
      {"Save, dialog cancelled", platform::IDYES, platform::SaveOutcome::Cancelled, false, 1, 1},
      {"Save, failed", platform::IDYES, platform::SaveOutcome::Failed, false, 1, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    LabOnTestHost lab;
    lab.data.RecordState();
    lab.host.answer = c.answer;
    lab.host.saveResult = {c.saved, "no room"};
    EXPECT_EQ(lab.data.MayLeave(), c.leaves);
    ASSERT_EQ(lab.host.boxes.size(), c.boxes);
    EXPECT_EQ(lab.host.boxes[0].text, "Save the data table before leaving?");
    EXPECT_EQ(lab.host.boxes[0].flags & 0x0F, platform::MB_SAVEDONTSAVECANCEL);
    ASSERT_EQ(lab.host.savedTexts.size(), c.saves);
    if (c.saves > 0) {
      EXPECT_EQ(lab.host.savedNames[0], kCsvFileName);
      EXPECT_EQ(lab.host.savedTexts[0], CsvText(lab.lab.Table.Rows()));
    }
    // Only a save that happened makes leaving lose nothing.
    EXPECT_EQ(lab.lab.Table.Unsaved(), !(c.saves > 0 && c.leaves));
  }
}

}  // namespace
