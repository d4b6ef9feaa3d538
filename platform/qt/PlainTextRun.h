#pragma once
// Inside the platform layer: a line of plain text laid out from what the font does with each
// pair of its characters, so that a text that changes on every tick (a quantity's value) is
// not shaped and broken into lines afresh for each paint. It serves only text whose every
// character is printable ASCII in the font's own face and whose every pair the font sets
// exactly as the two characters stand alone: no kerning, no ligature. For anything else it
// answers nothing, and the caller lays the text out as usual.
#include <QFont>
#include <QGlyphRun>
#include <QPaintDevice>
#include <QRawFont>
#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace platform {

class PlainTextRun {
 public:
  // Lays text out as for painting on `device`, whose resolution sets the font's size.
  PlainTextRun(const QFont& font, const QPaintDevice& device);

  // The runs for `font` on devices of `device`'s resolution, shared by every text that
  // uses them, so that what one text learnt of the font serves the others.
  static std::shared_ptr<PlainTextRun> Shared(const QFont& font, const QPaintDevice& device);

  // Whether this serves text in `font` painted on `device` now.
  bool Serves(const QFont& font, const QPaintDevice& device) const;

  // The glyphs of `text` on one line, positioned as a text layout in the font would place
  // them with the line's top-left corner at 0,0; nothing when the text needs that layout.
  std::optional<QGlyphRun> For(const QString& text);

 private:
  static constexpr int kFirst = 0x20;
  static constexpr int kCount = 0x7F - kFirst;

  struct Glyph {
    std::uint32_t index = 0;
    qreal advance = 0;
  };

  // What the layout did with `text`: its glyph indexes and positions, and the face used.
  struct Laid {
    QRawFont face;
    QList<quint32> glyphs;
    QList<QPointF> positions;
  };
  Laid Lay(const QString& text) const;

  // Learns the glyphs of the characters not tried yet, with every pair they make with
  // each other and with those known.
  void Learn(const std::vector<int>& codes);
  // The same for `fresh` in one layout; false, and nothing learnt, when that layout is not
  // one plain run of the face's glyphs.
  bool LearnTogether(const std::vector<int>& fresh);

  QFont asked_;
  int dpi_;
  QFont font_;  // at the device's resolution
  QRawFont face_;
  qreal baseline_ = 0;
  bool faceKnown_ = false;
  // By character, from the blank on; a character is tried once.
  std::array<std::optional<Glyph>, kCount> glyphs_{};
  std::array<bool, kCount> tried_{};
  // Whether the layout of each pair of known characters is the two glyphs alone, side by
  // side; by first character, then second.
  std::array<bool, kCount * kCount> pairs_{};
};

}  // namespace platform
