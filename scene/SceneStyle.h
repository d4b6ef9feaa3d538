#pragma once
// The colours and the molecule glyph that the scene and the animation share.
#include <string_view>

#include "platform/Look.h"
#include "platform/Types.h"
#include "resources/PaintedTexts.h"

namespace scene {

// The animation erases a molecule by drawing the same letter in white on the white inside
// of the vessel. A collision can push a molecule past the top of the gas space onto the
// piston, which is not white: there the step puts the piston picture back (RepairPiston)
// over the places it drew and erased in. The glyph's ink lies inside the cell of its
// measured extent, so that cell is all that needs putting back.
inline constexpr std::string_view kMoleculeGlyph = resources::kMoleculeGlyph.english;

inline constexpr platform::ColorRef kBlack = platform::RGB(0, 0, 0);
inline constexpr platform::ColorRef kWhite = platform::RGB(255, 255, 255);
inline constexpr platform::ColorRef kMoleculeBlue = platform::RGB(0, 0, 255);
inline constexpr platform::ColorRef kVariableGreen = platform::RGB(0, 255, 0);
inline constexpr platform::ColorRef kConstantRed = platform::RGB(255, 0, 0);
// The markers in the look with more contrast: 5.5:1 and 5.9:1 on white, where the plain
// look's green is 1.4:1 and its red 4.0:1, both too faint for text of the markers' size.
inline constexpr platform::ColorRef kVariableGreenContrast = platform::RGB(0, 0x7A, 0);
inline constexpr platform::ColorRef kConstantRedContrast = platform::RGB(0xCC, 0, 0);

// The marker's colour in the active look.
inline platform::ColorRef MarkerColour(bool variable) {
  if (platform::ActiveLook() == platform::Look::Contrast) {
    return variable ? kVariableGreenContrast : kConstantRedContrast;
  }
  return variable ? kVariableGreen : kConstantRed;
}

// The marker beside a bar, in the active language.
inline std::string_view Marker(bool variable) {
  return platform::Tr(variable ? resources::kVariableMarker : resources::kConstantMarker);
}

// The vessel picture is 200 x 250 and stands on the bottom edge of the client area, its
// left side at the middle of the window; the piston picture is 200 x 50.
inline constexpr int kVesselWidth = 200;
inline constexpr int kVesselPictureHeight = 250;
inline constexpr int kVesselPictureRise = 260;  // its top edge is this far above the bottom
inline constexpr int kPistonPictureHeight = 50;

}  // namespace scene
