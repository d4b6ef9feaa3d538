#pragma once
// Every text the program paints into a window's pixels with TextOut or measures with
// GetTextExtent. The page cannot shape text: it stamps these from a table the build renders
// on the desktop from this list, so a text painted from anywhere else would stop the page
// the first time it is drawn. A desktop test paints the lab, every tour frame and the rate
// window and fails on any text not listed here.
// Texts in controls, menus and boxes are not here: the window system lays those out.
// Each is painted as Tr(text) in the active language; the build bakes the page's stamps
// for every language's translations.
#include "platform/Translation.h"

namespace resources {

using PaintedText = platform::MarkedText;

// A molecule is the letter O, in every language: a picture, not a word.
inline constexpr PaintedText kMoleculeGlyph{"molecule", "O"};
// TRANSLATORS: painted beside a scroll bar in green when the quantity may vary. The two
// markers are painted in the same place, each over the other: keep their trailing spaces
// so that both are about as wide.
inline constexpr PaintedText kVariableMarker = platform::Marked("scene marker", "Variable   ");
// TRANSLATORS: painted beside a scroll bar in red when the quantity is held constant.
inline constexpr PaintedText kConstantMarker = platform::Marked("scene marker", "Constant   ");
// TRANSLATORS: the name painted above the volume's scroll bar; the unit is the litre.
inline constexpr PaintedText kVolumeLabel = platform::Marked("scene label", "Volume(liters):");
// TRANSLATORS: above the scroll bar for the amount of gas, in moles.
inline constexpr PaintedText kMolesLabel = platform::Marked("scene label", "Moles:");
inline constexpr PaintedText kTemperatureLabel = platform::Marked("scene label", "Temperature:");
inline constexpr PaintedText kPressureLabel = platform::Marked("scene label", "Pressure:");
inline constexpr PaintedText kPanelTitle =
    // TRANSLATORS: the caption under the graph of how many molecules have which kinetic
    // energy.
    platform::Marked("energy panel", "Molecular Kinetic Energy");
// TRANSLATORS: the upright axis of the energy graph: the number of molecules. Painted
// left of the axis in a narrow space: keep it short.
inline constexpr PaintedText kPanelAxis = platform::Marked("energy panel", "# molecules");
// TRANSLATORS: names of the tour graph's axes, in lower case in English.
inline constexpr PaintedText kGraphVolume = platform::Marked("tour graph", "volume");
inline constexpr PaintedText kGraphMoles = platform::Marked("tour graph", "moles");
// TRANSLATORS: "temperature" cut short to fit beside the graph's upright axis: at most
// about five letters.
inline constexpr PaintedText kGraphTemperatureUp = platform::Marked("tour graph", "Temp");
inline constexpr PaintedText kGraphTemperature = platform::Marked("tour graph", "temperature");
inline constexpr PaintedText kGraphPressure = platform::Marked("tour graph", "pressure");
// TRANSLATORS: the ends of the animation speed's scroll bar in the Change Rate window.
inline constexpr PaintedText kRateSlowest = platform::Marked("rate window", "slowest");
inline constexpr PaintedText kRateFastest = platform::Marked("rate window", "fastest");
// TRANSLATORS: painted before the rate's number, which follows on the same line.
inline constexpr PaintedText kRateLabel = platform::Marked("rate window", "Rate: ");

inline constexpr PaintedText kPaintedTexts[] = {
    kMoleculeGlyph,    kVariableMarker,     kConstantMarker,   kVolumeLabel,   kMolesLabel,
    kTemperatureLabel, kPressureLabel,      kPanelTitle,       kPanelAxis,     kGraphVolume,
    kGraphMoles,       kGraphTemperatureUp, kGraphTemperature, kGraphPressure, kRateSlowest,
    kRateFastest,      kRateLabel,
};

}  // namespace resources
