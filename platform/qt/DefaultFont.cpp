#include "platform/qt/DefaultFont.h"

#include <map>

#include "platform/qt/FontSetUp.h"

namespace platform {

const QFont& DefaultFont(int scale) {
  // Kept for the life of the process: fonts must not be torn down after the application.
  static auto* fonts = new std::map<int, QFont>;
  auto it = fonts->find(scale);
  if (it == fonts->end()) {
    FinishFontSetUp();
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(kDefaultFontPixelSize * scale);
    font.setBold(true);
    font.setStyleStrategy(QFont::NoAntialias);
    // Vertical hinting only: advances stay those of the outlines (no per-machine
    // horizontal snapping), while stems still land on whole rows.
    font.setHintingPreference(QFont::PreferVerticalHinting);
    font.setKerning(false);
    it = fonts->emplace(scale, font).first;
  }
  return it->second;
}

const QFontMetrics& DefaultFontMetrics() {
  static auto* metrics = new QFontMetrics(DefaultFont(1));
  return *metrics;
}

}  // namespace platform
