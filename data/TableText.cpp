#include "data/TableText.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <utility>

#include "gas/Rounding.h"
#include "platform/Translation.h"

using platform::Format;
using platform::LocalNumber;
using platform::Tr;

namespace {

// One row's texts with "." as the decimal point. The table window, the clipboard and the
// CSV file all start from these, so a value cannot be shown one way in the window and
// another in the file.
struct RowTexts {
  std::string number, seconds, mode, volume, moles, temperature, celsius, pressure, variable;
  std::string volumeFull, molesFull, celsiusFull, pressureFull;
};

// The shortest text that reads back to the same double, laid out as the plain form of
// std::to_chars lays it out: fixed or scientific, whichever is shorter, fixed on a tie.
// (std::to_chars itself brings 115 KB of tables into the browser edition's program, for
// the exact digits of integers above 2^53, which no value of the lab reaches.)
std::string FullValue(double x) {
  if (!std::isfinite(x)) return std::isnan(x) ? "nan" : (x < 0 ? "-inf" : "inf");
  if (x == 0) return std::signbit(x) ? "-0" : "0";
  char text[40];
  for (int precision = 0; precision <= 16; ++precision) {
    std::snprintf(text, sizeof text, "%.*e", precision, x);
    if (std::strtod(text, nullptr) == x) break;
  }
  // text is [-]d[.ddd]e(+|-)dd: the digits and the exponent of the first. The point is
  // the C library's locale's, which the digits do not need.
  std::string value(text);
  const bool negative = value[0] == '-';
  const std::size_t e = value.find('e');
  std::string digits;
  for (std::size_t i = negative ? 1 : 0; i < e; ++i) {
    if (value[i] >= '0' && value[i] <= '9') digits += value[i];
  }
  const int exponent = std::atoi(value.c_str() + e + 1);
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  const int count = static_cast<int>(digits.size());
  std::string scientific = digits.substr(0, 1);
  if (count > 1) scientific += "." + digits.substr(1);
  char power[16];
  std::snprintf(power, sizeof power, "e%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
  scientific += power;
  std::string fixed;
  if (exponent >= count - 1) {
    fixed = digits + std::string(exponent - (count - 1), '0');
  } else if (exponent >= 0) {
    fixed = digits.substr(0, exponent + 1) + "." + digits.substr(exponent + 1);
  } else {
    fixed = "0." + std::string(-exponent - 1, '0') + digits;
  }
  const std::string& shorter = scientific.size() < fixed.size() ? scientific : fixed;
  return negative ? "-" + shorter : shorter;
}

std::string ModeText(int step) {
  if (step == 0) {
    // TRANSLATORS: the data table's mode column for a state recorded by hand, outside the
    // tour.
    return std::string(Tr("data table", "manual"));
  }
  // TRANSLATORS: the data table's mode column for a state recorded during the tour; %1 is
  // the step's number, 1 to 6.
  return Format(Tr("data table", "step %1"), {std::to_string(step)});
}

// The symbols of the quantities that vary, in the order the bars stand. The symbols are
// the equation's letters and stay as they are in every language.
std::string VariableText(const GasState& gas) {
  std::string text;
  for (const auto& [quantity, symbol] :
       {std::pair{Quantity::Volume, "V"}, std::pair{Quantity::Moles, "n"},
        std::pair{Quantity::Temperature, "T"}, std::pair{Quantity::Pressure, "P"}}) {
    if (!gas.IsVariable(quantity)) continue;
    if (!text.empty()) text += ", ";
    text += symbol;
  }
  return text;
}

// A translation could carry a tab or a line break; the clipboard's text has no quoting, so
// one would split a cell or a row.
std::string OneLine(std::string text) {
  for (char& c : text) {
    if (c == '\t' || c == '\n' || c == '\r') c = ' ';
  }
  return text;
}

RowTexts TextsOf(const StateRow& row, const Units& units) {
  // Width 0: the value texts' padding only lines numbers up under a bar; the rounding is
  // theirs (gas/ValueTexts.cpp).
  const GasState& gas = row.gas;
  if (units.pressure != PressureUnit::Atm || units.celsius) {
    RowTexts texts = TextsOf(row, Units{});
    if (units.pressure != PressureUnit::Atm) {
      const int decimals = PressureDecimals(units.pressure);
      const double pressure = PressureIn(gas.pressure, units.pressure);
      texts.pressure = Fixed(RoundedTo(pressure, decimals), 0, decimals);
      texts.pressureFull = FullValue(pressure);
    }
    texts.celsius = std::to_string(CelsiusOf(gas.temperature));
    texts.celsiusFull = FullValue(gas.temperature - 273.15);
    return texts;
  }
  return {
      .number = std::to_string(row.number),
      .seconds = Fixed(row.seconds, 0, 2),
      .mode = OneLine(ModeText(row.step)),
      .volume = Fixed(gas.volume, 0, 2),
      .moles = Fixed(gas.moles, 0, 3),
      .temperature = std::to_string(gas.temperature),
      .celsius = {},
      .pressure = Fixed(gas.pressure, 0, 3),
      .variable = VariableText(gas),
      .volumeFull = FullValue(gas.volume),
      .molesFull = FullValue(gas.moles),
      .celsiusFull = {},
      .pressureFull = FullValue(gas.pressure),
  };
}

// The pressure's column header in `unit`: "P (atm)" as it always was, or the unit's symbol.
std::string PressureHeader(PressureUnit unit) {
  if (unit == PressureUnit::Atm) {
    // TRANSLATORS: data table column: the pressure P in atmospheres. Keep P and atm.
    return std::string(Tr("data table", "P (atm)"));
  }
  // TRANSLATORS: data table column: the pressure P in the unit chosen in the Data menu; %1
  // is its symbol (kPa, bar or mmHg). Keep P.
  return Format(Tr("data table", "P (%1)"), {std::string(PressureSymbol(unit))});
}

// The columns as the lab has always had them, in atm and K.
std::vector<std::string> PlainHeaders() {
  return {
      // TRANSLATORS: data table column: the recorded state's number, 1, 2, ...
      std::string(Tr("data table", "Row")),
      // TRANSLATORS: data table column: when the state was recorded, in seconds since the
      // lab started. Keep the unit's symbol s.
      std::string(Tr("data table", "Time (s)")),
      // TRANSLATORS: data table column: "manual" or the tour step the state was recorded in.
      std::string(Tr("data table", "Mode")),
      // TRANSLATORS: data table column: the volume V in litres. Keep V and the unit's
      // symbol L.
      std::string(Tr("data table", "V (L)")),
      // TRANSLATORS: data table column: the amount of gas n in moles. Keep n and mol.
      std::string(Tr("data table", "n (mol)")),
      // TRANSLATORS: data table column: the temperature T in kelvin. Keep T and K.
      std::string(Tr("data table", "T (K)")),
      PressureHeader(PressureUnit::Atm),
      // TRANSLATORS: data table column: which two quantities vary, e.g. "n, P". The eight
      // columns share the table's 480 pixels: a header much longer than the English may
      // take two lines, with a line break (\n) between them ("Variable\nGrößen").
      std::string(Tr("data table", "Variable")),
  };
}

// Where the Celsius column stands, right after the kelvin.
constexpr std::size_t kCelsiusColumn = 6;

}  // namespace

std::vector<std::string> TableHeaders(const Units& units) {
  std::vector<std::string> headers = PlainHeaders();
  headers[6] = PressureHeader(units.pressure);
  if (units.celsius) {
    headers.insert(headers.begin() + kCelsiusColumn,
                   // TRANSLATORS: data table column shown when the Data menu adds degrees
                   // Celsius: the temperature in whole degrees Celsius. Keep T and °C.
                   std::string(Tr("data table", "T (°C)")));
  }
  return headers;
}

std::vector<std::string> TableCells(const StateRow& row, const Units& units) {
  const RowTexts t = TextsOf(row, units);
  std::vector<std::string> cells{t.number,
                                 LocalNumber(t.seconds),
                                 t.mode,
                                 LocalNumber(t.volume),
                                 LocalNumber(t.moles),
                                 t.temperature,
                                 LocalNumber(t.pressure),
                                 t.variable};
  if (units.celsius) cells.insert(cells.begin() + kCelsiusColumn, t.celsius);
  return cells;
}

std::string TabSeparatedText(std::span<const StateRow> rows, const Units& units) {
  std::string text;
  const auto line = [&text](const std::vector<std::string>& cells) {
    for (std::size_t i = 0; i < cells.size(); ++i) {
      if (i > 0) text += '\t';
      text += OneLine(cells[i]);
    }
    text += '\n';
  };
  line(TableHeaders(units));
  for (const StateRow& row : rows) line(TableCells(row, units));
  return text;
}

std::string CsvField(std::string_view text) {
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
  std::string field = "\"";
  for (char c : text) {
    if (c == '"') field += '"';
    field += c;
  }
  field += '"';
  return field;
}

namespace {

// The window's headers with a column for each quantity's full value beside its shown one,
// each on one line: a header the window shows on two lines is one field of the file.
std::vector<std::string> CsvHeaders(const Units& units) {
  std::vector<std::string> shown = TableHeaders();
  for (std::string& header : shown) header = OneLine(header);
  std::vector<std::string> headers{
      shown[0],
      shown[1],
      shown[2],
      shown[3],
      // TRANSLATORS: CSV column beside "V (L)": the volume to the last digit the program
      // holds, not rounded as the lab shows it. Keep V and L.
      std::string(Tr("data table", "V full (L)")),
      shown[4],
      // TRANSLATORS: CSV column beside "n (mol)": the amount not rounded. Keep n and mol.
      std::string(Tr("data table", "n full (mol)")),
      shown[5],
      // TRANSLATORS: CSV column beside "T (K)": the temperature not rounded (it is always
      // whole). Keep T and K.
      std::string(Tr("data table", "T full (K)")),
  };
  if (units.celsius) {
    headers.push_back(TableHeaders(units)[kCelsiusColumn]);
    // TRANSLATORS: CSV column beside "T (°C)": the temperature in degrees Celsius not
    // rounded. Keep T and °C.
    headers.push_back(std::string(Tr("data table", "T full (°C)")));
  }
  headers.push_back(PressureHeader(units.pressure));
  if (units.pressure == PressureUnit::Atm) {
    // TRANSLATORS: CSV column beside "P (atm)": the pressure not rounded. Keep P and atm.
    headers.push_back(std::string(Tr("data table", "P full (atm)")));
  } else {
    // TRANSLATORS: CSV column beside the pressure in a unit chosen in the Data menu: the
    // pressure not rounded; %1 is the unit's symbol. Keep P.
    headers.push_back(
        Format(Tr("data table", "P full (%1)"), {std::string(PressureSymbol(units.pressure))}));
  }
  headers.push_back(shown[7]);
  return headers;
}

}  // namespace

std::string CsvText(std::span<const StateRow> rows, const Units& units) {
  std::string text = "\xEF\xBB\xBF";
  const auto line = [&text](const std::vector<std::string>& fields) {
    for (std::size_t i = 0; i < fields.size(); ++i) {
      if (i > 0) text += ',';
      text += CsvField(fields[i]);
    }
    text += "\r\n";
  };
  line(CsvHeaders(units));
  for (const StateRow& row : rows) {
    const RowTexts t = TextsOf(row, units);
    std::vector<std::string> fields{t.number,    t.seconds,     t.mode,
                                    t.volume,    t.volumeFull,  t.moles,
                                    t.molesFull, t.temperature, t.temperature};
    if (units.celsius) {
      fields.push_back(t.celsius);
      fields.push_back(t.celsiusFull);
    }
    fields.insert(fields.end(), {t.pressure, t.pressureFull, t.variable});
    line(fields);
  }
  return text;
}
