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

// The graph window's axes: a quantity or its reciprocal, with the unit of its numbers. Each
// is painted under or above the graph, where there is room for about twice the English.
inline constexpr PaintedText kGraphVolumeAxis =
    // TRANSLATORS: the caption of the graph window's axis of the volume V in litres. Keep V
    // and write the unit as the data table's column "V (L)" does.
    platform::Marked("graph axis", "V (L)");
inline constexpr PaintedText kGraphMolesAxis =
    // TRANSLATORS: the graph's axis of the amount n in moles; as the data table's "n (mol)".
    platform::Marked("graph axis", "n (mol)");
inline constexpr PaintedText kGraphTemperatureAxis =
    // TRANSLATORS: the graph's axis of the temperature T in kelvin; as the data table's
    // "T (K)".
    platform::Marked("graph axis", "T (K)");
inline constexpr PaintedText kGraphPressureAxis =
    // TRANSLATORS: the graph's axis of the pressure P in atmospheres; as the data table's
    // "P (atm)".
    platform::Marked("graph axis", "P (atm)");
inline constexpr PaintedText kGraphInverseVolumeAxis =
    // TRANSLATORS: the graph's axis of 1/V, the volume's reciprocal, in 1/L: the litre's
    // symbol as in "V (L)".
    platform::Marked("graph axis", "1/V (1/L)");
inline constexpr PaintedText kGraphInverseMolesAxis =
    // TRANSLATORS: the graph's axis of 1/n, the amount's reciprocal, in 1/mol.
    platform::Marked("graph axis", "1/n (1/mol)");
inline constexpr PaintedText kGraphInverseTemperatureAxis =
    // TRANSLATORS: the graph's axis of 1/T, the temperature's reciprocal, in 1/K.
    platform::Marked("graph axis", "1/T (1/K)");
inline constexpr PaintedText kGraphInversePressureAxis =
    // TRANSLATORS: the graph's axis of 1/P, the pressure's reciprocal, in 1/atm.
    platform::Marked("graph axis", "1/P (1/atm)");
// The pressure's axis in the other units of the Data menu; their symbols are the same in
// every language.
inline constexpr PaintedText kGraphPressureAxisIn[] = {
    // TRANSLATORS: the graph's axis of the pressure P in kilopascals; as "P (atm)", with the
    // symbol kPa kept.
    platform::Marked("graph axis", "P (kPa)"),
    // TRANSLATORS: as "P (kPa)", in bar.
    platform::Marked("graph axis", "P (bar)"),
    // TRANSLATORS: as "P (kPa)", in millimetres of mercury.
    platform::Marked("graph axis", "P (mmHg)"),
};
inline constexpr PaintedText kGraphInversePressureAxisIn[] = {
    // TRANSLATORS: the graph's axis of 1/P in 1/kPa; as "1/P (1/atm)", with kPa kept.
    platform::Marked("graph axis", "1/P (1/kPa)"),
    // TRANSLATORS: as "1/P (1/kPa)", in 1/bar.
    platform::Marked("graph axis", "1/P (1/bar)"),
    // TRANSLATORS: as "1/P (1/kPa)", in 1/mmHg.
    platform::Marked("graph axis", "1/P (1/mmHg)"),
};
// In the order of Quantity (V, n, T, P), then their reciprocals.
inline constexpr PaintedText kGraphAxisCaptions[] = {
    kGraphVolumeAxis,
    kGraphMolesAxis,
    kGraphTemperatureAxis,
    kGraphPressureAxis,
    kGraphInverseVolumeAxis,
    kGraphInverseMolesAxis,
    kGraphInverseTemperatureAxis,
    kGraphInversePressureAxis,
};
// The graph's legend: which rows each marker stands for, as the data table's mode column
// names them, and the two fitted lines in the equation's letters, the same in every language.
inline constexpr PaintedText kGraphManualRows =
    // TRANSLATORS: the graph's legend beside the marker of the rows recorded by hand; as the
    // data table's mode column writes it. About 12 characters fit.
    platform::Marked("graph legend", "manual");
inline constexpr PaintedText kGraphStepRows[] = {
    // TRANSLATORS: the graph's legend beside the marker of the tour's first step's rows; as
    // the data table's mode column writes "step %1". About 12 characters fit.
    platform::Marked("graph legend", "step 1"),
    // TRANSLATORS: as "step 1", for the tour's second step.
    platform::Marked("graph legend", "step 2"),
    // TRANSLATORS: as "step 1", for the tour's third step.
    platform::Marked("graph legend", "step 3"),
    // TRANSLATORS: as "step 1", for the tour's fourth step.
    platform::Marked("graph legend", "step 4"),
    // TRANSLATORS: as "step 1", for the tour's fifth step.
    platform::Marked("graph legend", "step 5"),
    // TRANSLATORS: as "step 1", for the tour's sixth step.
    platform::Marked("graph legend", "step 6"),
};
inline constexpr PaintedText kGraphOriginLine{"graph legend", "y = kx"};
inline constexpr PaintedText kGraphInterceptLine{"graph legend", "y = a + bx"};
// The numbers on the graph's axes are painted a character at a time, so that any number can
// be: the ten digits, the same in every language, and the language's decimal separator.
inline constexpr PaintedText kDigits[] = {
    {"digit", "0"}, {"digit", "1"}, {"digit", "2"}, {"digit", "3"}, {"digit", "4"},
    {"digit", "5"}, {"digit", "6"}, {"digit", "7"}, {"digit", "8"}, {"digit", "9"},
};
inline constexpr PaintedText kDecimalSeparator =
    // TRANSLATORS: the decimal separator, as numbers are written in this language: "," in
    // German or French. Keep it one character.
    platform::Marked("number", ".");

inline constexpr PaintedText kPaintedTexts[] = {
    kMoleculeGlyph,
    kVariableMarker,
    kConstantMarker,
    kVolumeLabel,
    kMolesLabel,
    kTemperatureLabel,
    kPressureLabel,
    kPanelTitle,
    kPanelAxis,
    kGraphVolume,
    kGraphMoles,
    kGraphTemperatureUp,
    kGraphTemperature,
    kGraphPressure,
    kRateSlowest,
    kRateFastest,
    kRateLabel,
    kGraphVolumeAxis,
    kGraphMolesAxis,
    kGraphTemperatureAxis,
    kGraphPressureAxis,
    kGraphInverseVolumeAxis,
    kGraphInverseMolesAxis,
    kGraphInverseTemperatureAxis,
    kGraphInversePressureAxis,
    kGraphPressureAxisIn[0],
    kGraphPressureAxisIn[1],
    kGraphPressureAxisIn[2],
    kGraphInversePressureAxisIn[0],
    kGraphInversePressureAxisIn[1],
    kGraphInversePressureAxisIn[2],
    kGraphManualRows,
    kGraphStepRows[0],
    kGraphStepRows[1],
    kGraphStepRows[2],
    kGraphStepRows[3],
    kGraphStepRows[4],
    kGraphStepRows[5],
    kGraphOriginLine,
    kGraphInterceptLine,
    kDigits[0],
    kDigits[1],
    kDigits[2],
    kDigits[3],
    kDigits[4],
    kDigits[5],
    kDigits[6],
    kDigits[7],
    kDigits[8],
    kDigits[9],
    kDecimalSeparator,
};

}  // namespace resources
