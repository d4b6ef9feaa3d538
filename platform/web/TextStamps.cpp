#include "platform/TextStamps.h"

#include <map>
#include <string>
#include <utility>

#include "platform/Check.h"
#include "platform/web/BakedStamps.h"

namespace platform {
namespace {

Stamp StampOf(int firstRun, int runCount) {
  Stamp stamp;
  for (int i = firstRun; i < firstRun + runCount; ++i) {
    const baked::Run& run = baked::kRuns[i];
    stamp.Add({run.y, run.x0, run.x1, run.ink});
  }
  return stamp;
}

const baked::Text* Find(std::string_view text, int scale) {
  for (std::size_t i = 0; i < baked::kTextCount; ++i) {
    if (baked::kTexts[i].scale == scale && text == baked::kTexts[i].text) return &baked::kTexts[i];
  }
  return nullptr;
}

}  // namespace

const TextStamp& TextStampFor(std::string_view text, int scale) {
  static auto* stamps = new std::map<std::pair<std::string, int>, TextStamp>;
  const std::pair<std::string, int> key{std::string(text), scale};
  auto it = stamps->find(key);
  if (it == stamps->end()) {
    const baked::Text* found = Find(text, scale);
    // A text the build did not bake is missing from BakeStamps.cpp's list.
    MOLVAP_CHECK(found != nullptr, text);
    it = stamps
             ->emplace(key, TextStamp{StampOf(found->firstRun, found->runCount),
                                      Size{found->width, found->height}, TextFace{}})
             .first;
  }
  return it->second;
}

Size MeasureText(std::string_view text) {
  return TextStampFor(text, 1).extent;
}

}  // namespace platform
