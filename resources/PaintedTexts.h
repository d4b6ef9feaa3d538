#pragma once
// Every text the program paints into a window's pixels with TextOut or measures with
// GetTextExtent. The page cannot shape text: it stamps these from a table the build renders
// on the desktop from this list, so a text painted from anywhere else would stop the page
// the first time it is drawn. A desktop test paints the lab, every tour frame and the rate
// window and fails on any text not listed here.
// Texts in controls, menus and boxes are not here: the window system lays those out.
// Each has an id that says where it stands, for a translation to find it by when the
// wording changes; the English is what is painted today.
#include <string_view>

namespace resources {

struct PaintedText {
  std::string_view id;
  std::string_view english;
};

// A molecule is the letter O.
inline constexpr PaintedText kMoleculeGlyph{"scene.molecule", "O"};
// Both markers are eleven characters wide, so that drawn opaque each covers the other.
inline constexpr PaintedText kVariableMarker{"scene.marker.variable", "Variable   "};
inline constexpr PaintedText kConstantMarker{"scene.marker.constant", "Constant   "};
inline constexpr PaintedText kVolumeLabel{"scene.label.volume", "Volume(liters):"};
inline constexpr PaintedText kMolesLabel{"scene.label.moles", "Moles:"};
inline constexpr PaintedText kTemperatureLabel{"scene.label.temperature", "Temperature:"};
inline constexpr PaintedText kPressureLabel{"scene.label.pressure", "Pressure:"};
inline constexpr PaintedText kPanelTitle{"scene.panel.title", "Molecular Kinetic Energy"};
inline constexpr PaintedText kPanelAxis{"scene.panel.axis", "# molecules"};
inline constexpr PaintedText kGraphVolume{"tour.graph.volume", "volume"};
inline constexpr PaintedText kGraphMoles{"tour.graph.moles", "moles"};
// The temperature's name on the graph's upright axis is cut short to fit beside it.
inline constexpr PaintedText kGraphTemperatureUp{"tour.graph.temperature.up", "Temp"};
inline constexpr PaintedText kGraphTemperature{"tour.graph.temperature", "temperature"};
inline constexpr PaintedText kGraphPressure{"tour.graph.pressure", "pressure"};
inline constexpr PaintedText kRateSlowest{"rate.slowest", "slowest"};
inline constexpr PaintedText kRateFastest{"rate.fastest", "fastest"};
inline constexpr PaintedText kRateLabel{"rate.label", "Rate: "};

inline constexpr PaintedText kPaintedTexts[] = {
    kMoleculeGlyph,    kVariableMarker,     kConstantMarker,   kVolumeLabel,   kMolesLabel,
    kTemperatureLabel, kPressureLabel,      kPanelTitle,       kPanelAxis,     kGraphVolume,
    kGraphMoles,       kGraphTemperatureUp, kGraphTemperature, kGraphPressure, kRateSlowest,
    kRateFastest,      kRateLabel,
};

}  // namespace resources
