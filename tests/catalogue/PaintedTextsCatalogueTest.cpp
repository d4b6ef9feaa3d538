// The page can paint only the texts the build bakes stamps for, from resources/
// PaintedTexts.h. Here the desktop runs everything that paints text, the lab, every frame
// of the tour and the rate window, and compares what it stamped with that list, in English
// and then in every language the desktop carries. This runs in a program of its own: the
// desktop notes a text when it first renders it, so the process must start with nothing
// painted by other tests, and English must come first.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "data/GraphWindow.h"
#include "platform/Menu.h"
#include "platform/StampFile.h"
#include "platform/TextStamps.h"
#include "platform/Translation.h"
#include "platform/qt/TextsStamped.h"
#include "resources/Catalogues.h"
#include "resources/CommandIds.h"
#include "resources/PaintedTexts.h"
#include "settings/RateWindow.h"
#include "tests/tour/TourFixture.h"

namespace {

class PaintedTexts : public TourFixture {
 protected:
  void TearDown() override {
    platform::UseEnglish();
    TourFixture::TearDown();
  }

  // Everything that paints text: the lab, the whole tour, the rate window, and the graph
  // of the tour's rows and a manual one with every axis across in turn, pressure last: its
  // numbers run 0 to 10 and take in every digit; then the pressure in every unit.
  void PaintEverything() {
    RunTourTo(6);
    window->GetMenu()->Choose(CM_CHANGE_RATE);
    window->RateWin->InvalidateRect(true);
    window->RateWin->UpdateWindow();
    window->GetMenu()->Choose(CM_MANUAL);
    window->OnCommand(CM_RECORD_STATE);
    window->GetMenu()->Choose(CM_DATA_GRAPH);
    GraphWindow& graph = *window->GraphWin;
    graph.GetMenu()->Choose(CM_GRAPH_ROWS_ALL);
    for (bool inverse : {true, false}) {
      for (int q = 0; q < 4; ++q) {
        graph.GetMenu()->Choose(CM_GRAPH_ACROSS_VOLUME + q);
        if (graph.View().across.reciprocal != inverse) graph.GetMenu()->Choose(CM_GRAPH_INVERSE);
        graph.UpdateWindow();
      }
    }
    // The pressure's axis and its reciprocal in the Data menu's other units.
    graph.GetMenu()->Choose(CM_GRAPH_ACROSS_PRESSURE);
    for (int unit : {CM_PRESSURE_KPA, CM_PRESSURE_BAR, CM_PRESSURE_MMHG}) {
      window->GetMenu()->Choose(unit);
      for (int i = 0; i < 2; ++i) {
        graph.GetMenu()->Choose(CM_GRAPH_INVERSE);
        graph.UpdateWindow();
      }
    }
    window->GetMenu()->Choose(CM_PRESSURE_ATM);
  }
};

TEST_F(PaintedTexts, EveryTextPaintedIsBakedForThePageAndEveryBakedTextIsPainted) {
  PaintEverything();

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

using LanguageStamps = std::map<std::pair<std::string, int>, platform::StampFileEntry>;

// What the page fetches for `code`, as the build's baker writes it.
LanguageStamps ReadLanguageStamps(const std::filesystem::path& folder, std::string_view code) {
  std::ifstream in(folder / (std::string(code) + ".stamps"), std::ios::binary);
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
  LanguageStamps stamps;
  const auto entries = platform::ReadStampFile(bytes);
  EXPECT_TRUE(entries.has_value()) << code << ".stamps is not a stamps file";
  if (!entries) return stamps;
  for (const platform::StampFileEntry& entry : *entries) {
    stamps.emplace(std::pair(entry.text, entry.scale), entry);
  }
  return stamps;
}

bool SameRuns(const std::vector<platform::StampRun>& a, const std::vector<platform::StampRun>& b) {
  return std::ranges::equal(a, b, [](const platform::StampRun& x, const platform::StampRun& y) {
    return x.y == y.y && x.x0 == y.x0 && x.x1 == y.x1 && x.ink == y.ink;
  });
}

// Each language's run paints its translations, which the page stamps from the file the
// baker wrote for that language, pixel for pixel as the desktop stamps them; a text the
// translators left in English comes from the table compiled in.
TEST_F(PaintedTexts, EveryLanguagesPaintedTextsAreInItsStampsFileAsTheDesktopStampsThem) {
  const std::filesystem::path baked = folder->path() / "baked";
  std::filesystem::create_directory(baked);
  const std::string command = std::string("\"") + MOLVAP_BAKE_STAMPS_BINARY + "\" \"" +
                              (baked / "BakedStamps.cpp").string() + "\" \"" + baked.string() +
                              "\" 2>/dev/null";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;

  std::set<std::string, std::less<>> english;
  for (const resources::PaintedText& text : resources::kPaintedTexts) english.emplace(text.english);
  std::set<std::string, std::less<>> before;
  for (const std::string& text : platform::TextsStamped()) before.insert(text);

  ASSERT_FALSE(resources::CompiledCatalogues().empty());
  for (const resources::CompiledCatalogue& catalogue : resources::CompiledCatalogues()) {
    SCOPED_TRACE(std::string(catalogue.code));
    ASSERT_TRUE(platform::UseCatalogue(catalogue.code, catalogue.mo));
    window.reset();
    CreateWindow();
    recorder.window = window.get();
    PaintEverything();

    const LanguageStamps stamps = ReadLanguageStamps(baked, catalogue.code);
    std::set<std::string, std::less<>> translations;
    for (const resources::PaintedText& text : resources::kPaintedTexts) {
      translations.emplace(platform::Tr(text));
    }
    // The desktop notes a text only the first time: what an earlier language painted too is
    // not noted again, so this sees each language's own new texts.
    std::set<std::string, std::less<>> seen;
    for (const std::string& text : platform::TextsStamped()) seen.insert(text);
    for (const std::string& text : seen) {
      if (before.contains(text)) continue;
      EXPECT_TRUE(translations.contains(text))
          << '"' << text << "\" is painted but is no painted text's translation";
    }
    for (const std::string& text : translations) {
      EXPECT_TRUE(seen.contains(text)) << '"' << text << "\" is never painted";
      if (english.contains(text)) continue;
      for (int scale : {1, 2, 3}) {
        const auto it = stamps.find({text, scale});
        ASSERT_NE(it, stamps.end()) << '"' << text << "\" has no stamp at scale " << scale;
        const platform::TextStamp& desktop = platform::TextStampFor(text, scale);
        EXPECT_EQ(it->second.extent.cx, desktop.extent.cx) << text;
        EXPECT_EQ(it->second.extent.cy, desktop.extent.cy) << text;
        EXPECT_FALSE(it->second.runs.empty()) << '"' << text << "\" is baked blank";
        EXPECT_TRUE(SameRuns(it->second.runs, desktop.strokes.Runs()))
            << '"' << text << "\" at scale " << scale << " differs from the desktop's stamp";
      }
    }
    // Nothing else: the page loads the whole file.
    EXPECT_EQ(stamps.size(),
              3 * static_cast<std::size_t>(std::ranges::count_if(
                      translations, [&](const std::string& t) { return !english.contains(t); })));
    before = std::move(seen);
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
