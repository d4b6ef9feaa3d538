#pragma once
// The recorded states as text: the table window's cells, the clipboard's tab-separated
// text and the CSV file. Values are written with the rounding the lab shows them with
// (V to 0.01 L, n to 0.001 mol, T in whole kelvin, P to 0.001 atm); the CSV adds each
// quantity's full value beside it, exact to the last bit of the double.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "gas/Units.h"
#include "lab/StateTable.h"

// The table window's header texts, naming the units, in the user's language: row, time,
// mode, V, n, T, P, and which quantities vary; the pressure in the chosen unit, and with
// Celsius chosen a column of degrees Celsius after T.
std::vector<std::string> TableHeaders(const Units& units = {});
// One row's cells, to go under TableHeaders(), numbers with the language's decimal
// separator.
std::vector<std::string> TableCells(const StateRow& row, const Units& units = {});

// Tab-separated: the header row, then every row, numbers with the language's decimal
// separator, so that a spreadsheet in that language takes them as numbers.
std::string TabSeparatedText(std::span<const StateRow> rows, const Units& units = {});

// RFC 4180: UTF-8 (with a byte-order mark, which spreadsheets need to read UTF-8),
// comma-separated, CRLF line ends, fields quoted where they must be, "." as the decimal
// point whatever the language. A header row with units, then two columns for each
// quantity: as the lab shows it, and its full value, the pressure in the chosen unit and,
// with Celsius chosen, the temperature in degrees Celsius after the kelvin.
std::string CsvText(std::span<const StateRow> rows, const Units& units = {});
// One CSV field: as it is, or in double quotes (inner quotes doubled) when it holds a
// comma, a quote or a line break.
std::string CsvField(std::string_view text);

// The file name the CSV is offered under.
inline constexpr const char* kCsvFileName = "molvap-data.csv";
