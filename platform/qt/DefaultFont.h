#pragma once
// The fixed default font of drawing contexts: DejaVu Sans Bold at 13 pixels, two-colour,
// with the same hinting on every machine, so that glyph sizes never depend on the
// desktop's font settings. Inside the platform layer only; needs the GUI application.
#include <QFont>
#include <QFontMetrics>

namespace platform {

constexpr int kDefaultFontPixelSize = 13;

// The default font for drawing at `scale` device pixels per logical pixel.
const QFont& DefaultFont(int scale = 1);
// Metrics of the default font in logical pixels.
const QFontMetrics& DefaultFontMetrics();

}  // namespace platform
