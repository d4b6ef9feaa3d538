// The page can paint only the texts the build bakes stamps for, from resources/
// PaintedTexts.h. Here the desktop runs everything that paints text, the lab, every frame
// of the tour and the rate window, and compares what it stamped with that list. This runs
// in a program of its own: the desktop notes a text when it first renders it, so the
// process must start with nothing painted by other tests.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "platform/Menu.h"
#include "platform/qt/TextsStamped.h"
#include "resources/PaintedTexts.h"
#include "settings/RateWindow.h"
#include "shell/Commands.h"
#include "tests/tour/TourFixture.h"

namespace {

TEST_F(TourFixture, EveryTextPaintedIsBakedForThePageAndEveryBakedTextIsPainted) {
  RunTourTo(6);
  window->GetMenu()->Choose(CM_CHANGE_RATE);
  window->RateWin->InvalidateRect(true);
  window->RateWin->UpdateWindow();

  const std::vector<std::string> painted = platform::TextsStamped();
  std::set<std::string, std::less<>> baked;
  for (const resources::PaintedText& text : resources::kPaintedTexts) baked.emplace(text.english);
  for (const std::string& text : painted) {
    EXPECT_TRUE(baked.contains(text))
        << '"' << text << "\" is painted but the page has no stamp for it";
  }
  // A text no longer painted would only bloat the page, and leave a translator a text
  // that nobody sees.
  for (const std::string& text : baked) {
    EXPECT_TRUE(std::ranges::find(painted, text) != painted.end())
        << '"' << text << "\" is baked but never painted";
  }
}

TEST(PaintedTextsCatalogue, EveryEntryIsListedOnceAndHasItsText) {
  std::set<std::pair<std::string_view, std::string_view>> keys;
  for (const resources::PaintedText& text : resources::kPaintedTexts) {
    EXPECT_FALSE(text.context.empty()) << text.english;
    EXPECT_FALSE(text.english.empty()) << text.context;
    EXPECT_TRUE(keys.insert({text.context, text.english}).second)
        << '"' << text.english << "\" is listed twice";
  }
}

}  // namespace
