#include "platform/TextStamps.h"

#include <map>
#include <string>
#include <utility>

#include "platform/Check.h"
#include "platform/web/BakedStamps.h"
#include "platform/web/LocaleStamps.h"

namespace platform {
namespace {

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
    // English first, from the table compiled in; then the chosen language's, from the file
    // the page handed over (platform/web/LocaleStamps.cpp).
    if (const baked::Text* found = Find(text, scale)) {
      it = stamps
               ->emplace(key, TextStamp{baked::StampAt(found->firstByte, found->runCount),
                                        Size{found->width, found->height}, TextFace{}})
               .first;
    } else {
      const StampFileEntry* translated = FindLocaleStamp(text, scale);
      // A text the build did not bake is missing from resources/PaintedTexts.h, or the
      // page did not hand over its language's stamps.
      MOLVAP_CHECK(translated != nullptr, text);
      Stamp strokes;
      for (const StampRun& run : translated->runs) strokes.Add(run);
      it =
          stamps->emplace(key, TextStamp{std::move(strokes), translated->extent, TextFace{}}).first;
    }
  }
  return it->second;
}

Size MeasureText(std::string_view text) {
  return TextStampFor(text, 1).extent;
}

}  // namespace platform
