#include "platform/qt/PlainTextRun.h"

#include <QTextLayout>
#include <QTextOption>
#include <string_view>
#include <vector>

namespace platform {

PlainTextRun::PlainTextRun(const QFont& font, const QPaintDevice& device)
    : asked_(font), dpi_(device.logicalDpiY()), font_(font, &device) {}

std::shared_ptr<PlainTextRun> PlainTextRun::Shared(const QFont& font, const QPaintDevice& device) {
  // A window has a font or two; the bound only guards against a program that keeps
  // changing fonts. Texts keep the runs they hold when it is cleared.
  constexpr std::size_t kMaxFonts = 8;
  static auto* shared = new std::vector<std::shared_ptr<PlainTextRun>>;
  for (const std::shared_ptr<PlainTextRun>& runs : *shared) {
    if (runs->Serves(font, device)) return runs;
  }
  if (shared->size() >= kMaxFonts) shared->clear();
  shared->push_back(std::make_shared<PlainTextRun>(font, device));
  return shared->back();
}

bool PlainTextRun::Serves(const QFont& font, const QPaintDevice& device) const {
  return device.logicalDpiY() == dpi_ && font == asked_;
}

PlainTextRun::Laid PlainTextRun::Lay(const QString& text) const {
  QTextLayout layout(text, font_);
  QTextOption option;
  option.setTextDirection(Qt::LeftToRight);
  option.setWrapMode(QTextOption::NoWrap);
  layout.setTextOption(option);
  layout.beginLayout();
  layout.createLine().setPosition(QPointF(0, 0));
  layout.endLayout();
  Laid laid;
  const QList<QGlyphRun> runs = layout.glyphRuns();
  if (runs.size() != 1) return laid;
  laid.face = runs.front().rawFont();
  laid.glyphs = runs.front().glyphIndexes();
  laid.positions = runs.front().positions();
  return laid;
}

void PlainTextRun::Learn(const std::vector<int>& codes) {
  std::vector<int> fresh;
  for (int code : codes) {
    if (!tried_[code - kFirst]) fresh.push_back(code);
    tried_[code - kFirst] = true;
  }
  if (fresh.empty() || LearnTogether(fresh) || fresh.size() == 1) return;
  // Something in the layout was not a plain run of one face: each character on its own
  // finds which, and leaves only that one out.
  for (int code : fresh) LearnTogether({code});
}

bool PlainTextRun::LearnTogether(const std::vector<int>& fresh) {
  // One layout holds every pair of each new character with itself and with every
  // character known before it, in both orders: c c k1 c k2 c ... kn c. Shaping each pair
  // on its own would cost a layout a pair.
  std::vector<int> known;
  for (int code = kFirst; code < kFirst + kCount; ++code) {
    if (glyphs_[code - kFirst]) known.push_back(code);
  }
  std::vector<int> codes;
  for (int code : fresh) {
    codes.insert(codes.end(), {code, code});
    for (int other : known) codes.insert(codes.end(), {other, code});
    known.push_back(code);
  }
  QString text;
  for (int code : codes) text += QChar(code);
  const Laid laid = Lay(text);
  if (laid.glyphs.size() != text.size()) return false;
  // The first layout decides the face and the baseline; a character the face lacks comes
  // from another font and is never served.
  const QRawFont face = faceKnown_ ? face_ : laid.face;
  const qreal baseline = faceKnown_ ? baseline_ : laid.positions.front().y();
  if (laid.face != face || laid.positions.front().x() != 0) return false;

  std::array<std::uint32_t, kCount> index{};
  for (std::size_t i = 0; i < codes.size(); ++i) {
    const int slot = codes[i] - kFirst;
    const std::uint32_t expected = glyphs_[slot] ? glyphs_[slot]->index : index[slot];
    if (laid.glyphs[i] == 0 || (expected != 0 && laid.glyphs[i] != expected) ||
        laid.positions[i].y() != baseline) {
      return false;
    }
    index[slot] = laid.glyphs[i];
  }
  face_ = face;
  baseline_ = baseline;
  faceKnown_ = true;
  // A glyph's own advance, as the layout gives it before any adjustment for its neighbour.
  for (int code : fresh) {
    const quint32 glyph = index[code - kFirst];
    const QList<QPointF> advance = face_.advancesForGlyphIndexes(QList<quint32>{glyph});
    glyphs_[code - kFirst] = Glyph{glyph, advance.front().x()};
  }
  for (std::size_t i = 0; i + 1 < codes.size(); ++i) {
    const bool plain =
        laid.positions[i + 1].x() - laid.positions[i].x() == glyphs_[codes[i] - kFirst]->advance;
    pairs_[(codes[i] - kFirst) * kCount + (codes[i + 1] - kFirst)] = plain;
  }
  return true;
}

std::optional<QGlyphRun> PlainTextRun::For(const QString& text) {
  QList<quint32> glyphs;
  QList<QPointF> positions;
  glyphs.reserve(text.size());
  positions.reserve(text.size());
  std::vector<int> fresh;
  if (!faceKnown_) {
    // What value texts are made of, learnt at once: a tour's values bring new figures
    // and signs over several ticks.
    for (char code : std::string_view(" +-.0123456789")) fresh.push_back(code);
  }
  for (const QChar character : text) {
    const int code = character.unicode();
    if (code < kFirst || code >= kFirst + kCount) return std::nullopt;
    if (!tried_[code - kFirst]) fresh.push_back(code);
  }
  if (!fresh.empty()) Learn(fresh);

  qreal x = 0;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const int code = text[i].unicode();
    const std::optional<Glyph>& glyph = glyphs_[code - kFirst];
    if (!glyph) return std::nullopt;
    if (i > 0 && !pairs_[(text[i - 1].unicode() - kFirst) * kCount + (code - kFirst)]) {
      return std::nullopt;
    }
    glyphs.push_back(glyph->index);
    positions.push_back(QPointF(x, baseline_));
    x += glyph->advance;
  }
  QGlyphRun run;
  if (!glyphs.isEmpty()) {
    run.setRawFont(face_);
    run.setGlyphIndexes(glyphs);
    run.setPositions(positions);
  }
  return run;
}

}  // namespace platform
