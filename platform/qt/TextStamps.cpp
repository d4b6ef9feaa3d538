#include "platform/TextStamps.h"

#include <QImage>
#include <QPainter>
#include <QString>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>

#include "platform/qt/DefaultFont.h"
#include "platform/qt/QtPixels.h"
#include "platform/qt/TextsStamped.h"

namespace platform {
namespace {

// Distinct strings are few (labels, values, the molecule glyph); the bound only guards
// against a program that writes ever new texts.
constexpr std::size_t kMaxCachedTexts = 256;
// The texts noted for the tests: every painted text in every language the desktop carries
// (about fifty each, the graph's included), with room to spare.
constexpr std::size_t kMostTextsNoted = 1024;

struct TextHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view text) const {
    return std::hash<std::string_view>{}(text);
  }
};

template <typename Value>
using TextCache = std::unordered_map<std::string, Value, TextHash, std::equal_to<>>;

// What `cache` holds for `text`, made by `make` the first time.
template <typename Value, typename Make>
const std::pair<const std::string, Value>& Remembered(TextCache<Value>& cache,
                                                      std::string_view text, Make make) {
  auto it = cache.find(text);
  if (it == cache.end()) {
    if (cache.size() >= kMaxCachedTexts) cache.clear();
    it = cache.emplace(std::string(text), make()).first;
  }
  return *it;
}

// Noted where a text is first rendered or measured, never on the paths that find it cached.
std::set<std::string, std::less<>>& Seen() {
  static auto* seen = new std::set<std::string, std::less<>>;
  return *seen;
}

void NoteSeen(std::string_view text) {
  auto& seen = Seen();
  if (seen.size() < kMostTextsNoted && seen.find(text) == seen.end()) seen.emplace(text);
}

QString ToQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

TextStamp Render(std::string_view text, int scale) {
  NoteSeen(text);
  const QString string = ToQString(text);
  const QFont& font = DefaultFont(scale);
  const QFontMetrics metrics(font);
  // Room around the advance box for glyphs that reach past it (overhangs, descenders).
  const int margin = metrics.height();
  QImage canvas(metrics.horizontalAdvance(string) + 2 * margin, metrics.height() + 2 * margin,
                QImage::Format_RGB32);
  canvas.fill(Qt::white);
  {
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(margin, margin + metrics.ascent(), string);
  }
  TextStamp result;
  result.strokes = StampOfImage(canvas, margin, margin, [](QRgb pixel) {
    return qGray(pixel) < 128 ? Stamp::kForeground : -1;
  });
  result.extent = MeasureText(text);
  return result;
}

}  // namespace

const TextStamp& TextStampFor(std::string_view text, int scale) {
  static auto* caches = new std::map<int, TextCache<TextStamp>>;
  // The animation draws the same glyph over and over: remember the last one found.
  static const std::string* lastText = nullptr;
  static const TextStamp* lastStamp = nullptr;
  static int lastScale = 0;
  if (lastStamp && scale == lastScale && text == *lastText) return *lastStamp;
  const auto& [key, stamp] =
      Remembered((*caches)[scale], text, [&] { return Render(text, scale); });
  lastText = &key;
  lastStamp = &stamp;
  lastScale = scale;
  return stamp;
}

Size MeasureText(std::string_view text) {
  // The font never changes, and measuring shapes the text again each time: every tour
  // frame measures the molecule glyph.
  static auto* cache = new TextCache<Size>;
  const auto measure = [text] {
    NoteSeen(text);
    const QFontMetrics& metrics = DefaultFontMetrics();
    return Size{metrics.horizontalAdvance(ToQString(text)), metrics.height()};
  };
  return Remembered(*cache, text, measure).second;
}

std::vector<std::string> TextsStamped() {
  return {Seen().begin(), Seen().end()};
}

}  // namespace platform
