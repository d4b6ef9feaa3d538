#include "platform/qt/PlainTextRun.h"

#include <QTextLayout>
#include <QTextOption>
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
  QTextLine line = layout.createLine();
  line.setPosition(QPointF(0, 0));
  layout.endLayout();
  Laid laid;
  const QList<QGlyphRun> runs = layout.glyphRuns();
  if (runs.size() != 1) return laid;
  laid.face = runs.front().rawFont();
  laid.glyphs = runs.front().glyphIndexes();
  laid.positions = runs.front().positions();
  laid.advance = line.horizontalAdvance();
  return laid;
}

const std::optional<PlainTextRun::Glyph>& PlainTextRun::Alone(int code) {
  const int slot = code - kFirst;
  if (aloneTried_[slot]) return alone_[slot];
  aloneTried_[slot] = true;
  const Laid laid = Lay(QString(QChar(code)));
  if (laid.glyphs.size() != 1 || laid.glyphs.front() == 0) return alone_[slot];
  if (!faceKnown_) {
    // The first character decides the face and the baseline; a character the face lacks
    // comes from another font and is never served.
    face_ = laid.face;
    baseline_ = laid.positions.front().y();
    faceKnown_ = true;
  }
  if (laid.face != face_ || laid.positions.front() != QPointF(0, baseline_)) {
    return alone_[slot];
  }
  if (LearnPairs(code, laid.glyphs.front(), laid.advance)) {
    alone_[slot] = Glyph{laid.glyphs.front(), laid.advance};
  }
  return alone_[slot];
}

bool PlainTextRun::LearnPairs(int code, std::uint32_t index, qreal advance) {
  // One layout holds every pair of the new character with itself and with each one known:
  // c c k1 c k2 c ... kn c. Shaping each pair on its own would cost a layout a pair.
  std::vector<int> codes{code, code};
  for (int known = kFirst; known < kFirst + kCount; ++known) {
    if (alone_[known - kFirst]) {
      codes.push_back(known);
      codes.push_back(code);
    }
  }
  QString text;
  for (int c : codes) text += QChar(c);
  const Laid laid = Lay(text);
  if (laid.face != face_ || laid.glyphs.size() != text.size() || laid.positions.front().x() != 0) {
    return false;
  }
  for (std::size_t i = 0; i < codes.size(); ++i) {
    const std::uint32_t expected = codes[i] == code ? index : alone_[codes[i] - kFirst]->index;
    if (laid.glyphs[i] != expected || laid.positions[i].y() != baseline_) return false;
  }
  for (std::size_t i = 0; i + 1 < codes.size(); ++i) {
    const qreal alone = codes[i] == code ? advance : alone_[codes[i] - kFirst]->advance;
    const bool plain = laid.positions[i + 1].x() - laid.positions[i].x() == alone;
    pairs_[(codes[i] - kFirst) * kCount + (codes[i + 1] - kFirst)] = plain;
  }
  return true;
}

std::optional<QGlyphRun> PlainTextRun::For(const QString& text) {
  QList<quint32> glyphs;
  QList<QPointF> positions;
  glyphs.reserve(text.size());
  positions.reserve(text.size());
  qreal x = 0;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const int code = text[i].unicode();
    if (code < kFirst || code >= kFirst + kCount) return std::nullopt;
    const std::optional<Glyph>& glyph = Alone(code);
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
