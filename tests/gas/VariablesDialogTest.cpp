// Change Variables/Constants: the dialog opens with the stored pair, insists on exactly
// two boxes, and changes only which quantities may vary.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPushButton>
#include <QTest>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "resources/CommandIds.h"
#include "tests/common/PaintedText.h"
#include "tests/gas/GasTestSupport.h"
#include "tests/platform/WindowTestSupport.h"

namespace {

using Words = std::vector<std::uint16_t>;

// An answer that checks exactly the given boxes (volume, moles, temperature, pressure) and
// presses OK.
DialogAnswer Check(Words boxes) {
  return [boxes](std::span<std::uint16_t> words) {
    std::copy(boxes.begin(), boxes.end(), words.begin());
    return platform::IDOK;
  };
}

DialogAnswer Cancel() {
  return [](std::span<std::uint16_t>) { return platform::IDCANCEL; };
}

const Words kStartingPair{0, 1, 0, 1};  // moles and pressure

TEST_F(GasFixture, OpensWithTheStoredPairAndCancelChangesNothing) {
  Fill(50);
  const GasSnapshot before = Snapshot(*window);
  dialogAnswers = {Cancel()};
  window->OnCommand(CM_CHANGE_VARIABLES);
  ASSERT_EQ(dialogOpenedWith, std::vector<Words>{kStartingPair});
  EXPECT_TRUE(messageBoxes.empty());
  EXPECT_TRUE(window->lab.gas.molesVariable && window->lab.gas.pressureVariable);
  EXPECT_FALSE(window->lab.gas.volumeVariable || window->lab.gas.temperatureVariable);
  EXPECT_EQ(Snapshot(*window), before);
}

TEST_F(GasFixture, AValidPairIsStoredAndNothingElseChanges) {
  Fill(50);
  const GasSnapshot before = Snapshot(*window);
  dialogAnswers = {Check({1, 0, 1, 0})};
  window->ChangeVariables();
  EXPECT_TRUE(window->lab.gas.volumeVariable);
  EXPECT_FALSE(window->lab.gas.molesVariable);
  EXPECT_TRUE(window->lab.gas.temperatureVariable);
  EXPECT_FALSE(window->lab.gas.pressureVariable);
  EXPECT_TRUE(messageBoxes.empty());
  EXPECT_EQ(Snapshot(*window), before);

  // The next showing offers the pair just stored.
  dialogAnswers.push_back(Cancel());
  window->ChangeVariables();
  ASSERT_EQ(dialogOpenedWith.size(), 2u);
  EXPECT_EQ(dialogOpenedWith[1], (Words{1, 0, 1, 0}));
}

// Anything but two boxes is refused with a warning, and the dialog comes back with the
// stored pair rather than the refused choice.
class WrongCount : public GasFixture, public ::testing::WithParamInterface<Words> {};

TEST_P(WrongCount, WarnsThenOffersTheStoredPairAgain) {
  dialogAnswers = {Check(GetParam()), Cancel()};
  window->ChangeVariables();

  ASSERT_EQ(messageBoxes.size(), 1u);
  EXPECT_EQ(messageBoxes[0].text, "You may check two and only two variables.");
  EXPECT_EQ(messageBoxes[0].caption, "Warning");
  EXPECT_EQ(messageBoxes[0].type, 0x30u);
  EXPECT_EQ(dialogOpenedWith, (std::vector<Words>{kStartingPair, kStartingPair}));
  // Cancelled after the warning: the stored pair stays.
  EXPECT_TRUE(window->lab.gas.molesVariable && window->lab.gas.pressureVariable);
  EXPECT_FALSE(window->lab.gas.volumeVariable || window->lab.gas.temperatureVariable);
}

INSTANTIATE_TEST_SUITE_P(Boxes, WrongCount,
                         ::testing::Values(Words{0, 0, 0, 0}, Words{0, 0, 1, 0}, Words{1, 1, 1, 0},
                                           Words{1, 1, 1, 1}));

TEST_F(GasFixture, WarnsAsOftenAsNeededUntilTwoAreChecked) {
  dialogAnswers = {Check({1, 1, 1, 0}), Check({1, 0, 0, 0}), Check({0, 1, 1, 0})};
  window->ChangeVariables();
  EXPECT_EQ(messageBoxes.size(), 2u);
  EXPECT_EQ(dialogOpenedWith, (std::vector<Words>{kStartingPair, kStartingPair, kStartingPair}));
  EXPECT_TRUE(window->lab.gas.molesVariable && window->lab.gas.temperatureVariable);
  EXPECT_FALSE(window->lab.gas.volumeVariable || window->lab.gas.pressureVariable);
}

TEST_F(GasFixture, VolumeAndTemperatureAreAcceptedInAnEmptyVesselButTheirBarsSpringBack) {
  dialogAnswers = {Check({1, 0, 1, 0})};
  window->ChangeVariables();
  ASSERT_TRUE(window->lab.gas.volumeVariable && window->lab.gas.temperatureVariable);
  EXPECT_TRUE(messageBoxes.empty());

  DragTo(*window->VolumeBar, 60);
  DragTo(*window->TemperatureBar, 150);
  EXPECT_EQ(window->VolumeBar->GetPosition(), 0);
  EXPECT_EQ(window->TemperatureBar->GetPosition(), 98);
  EXPECT_EQ(window->lab.gas.volume, 0.5);
  EXPECT_EQ(window->lab.gas.temperature, 298);
}

TEST_F(GasFixture, NothingOpensInAutomaticMode) {
  window->lab.ManualMode = false;
  dialogAnswers = {Check({1, 0, 1, 0})};
  window->OnCommand(CM_CHANGE_VARIABLES);
  EXPECT_TRUE(dialogOpenedWith.empty());
  EXPECT_TRUE(messageBoxes.empty());
  EXPECT_TRUE(window->lab.gas.molesVariable && window->lab.gas.pressureVariable);
}

// The real dialog, answered as a user does: each box found by the text it shows. Whatever
// box stands beside a word, ticking the word must free that quantity.
TEST_F(GasFixture, TickingABoxByItsTextMakesThatQuantityVariable) {
  platform::BindDialog(nullptr);
  const struct {
    const char* first;
    const char* second;
  } pairs[] = {{"&Volume", "&Temperature"},
               {"&Moles", "&Volume"},
               {"&Pressure", "&Temperature"},
               {"&Moles", "&Pressure"}};
  // The marker beside each bar, as the rows go down the window.
  const struct {
    const char* box;
    int y;
  } rows[] = {{"&Volume", 50}, {"&Moles", 100}, {"&Temperature", 150}, {"&Pressure", 200}};

  for (const auto& pair : pairs) {
    SCOPED_TRACE(std::string(pair.first) + " and " + pair.second);
    const auto wanted = [&](const std::string& box) {
      return box == pair.first || box == pair.second;
    };
    bool answered = false;
    window_test::WhenModal([&](QWidget& dialog) {
      for (const auto& row : rows) {
        QCheckBox* box = nullptr;
        for (QCheckBox* candidate : dialog.findChildren<QCheckBox*>()) {
          if (candidate->text() == row.box) box = candidate;
        }
        if (box == nullptr) {
          ADD_FAILURE() << "no box reads " << row.box;
          dialog.close();
          return;
        }
        if (box->isChecked() != wanted(row.box)) QTest::mouseClick(box, Qt::LeftButton);
      }
      for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
        if (button->text() == "OK") {
          answered = true;
          QTest::mouseClick(button, Qt::LeftButton);
        }
      }
      if (!answered) dialog.close();
    });
    window->OnCommand(CM_CHANGE_VARIABLES);
    ASSERT_TRUE(answered);
    ASSERT_TRUE(messageBoxes.empty());

    Repaint();
    for (const auto& row : rows) {
      const bool variable = wanted(row.box);
      EXPECT_TRUE(ShowsText(
          *window,
          {variable ? "Variable   " : "Constant   ", 220, row.y,
           variable ? platform::RGB(0, 255, 0) : platform::RGB(255, 0, 0), platform::OPAQUE}))
          << "beside the bar of " << row.box;
    }
  }
}

}  // namespace
