// The recorded states as text: what a real CSV reader takes from the file, the clipboard's
// text in two languages, and the cells' rounding against the lab's own value texts.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "data/TableText.h"
#include "gas/EquationOfState.h"
#include "gas/Units.h"
#include "gas/ValueTexts.h"
#include "lab/StateTable.h"
#include "platform/Translation.h"
#include "resources/Catalogues.h"

namespace {

struct TableText : ::testing::Test {
  ~TableText() override { platform::UseEnglish(); }
};

GasState State(double volume, double moles, int temperature, double pressure,
               std::string_view variable) {
  GasState gas;
  gas.volume = volume;
  gas.moles = moles;
  gas.temperature = static_cast<std::int16_t>(temperature);
  gas.pressure = pressure;
  gas.volumeVariable = variable.find('V') != std::string_view::npos;
  gas.molesVariable = variable.find('n') != std::string_view::npos;
  gas.temperatureVariable = variable.find('T') != std::string_view::npos;
  gas.pressureVariable = variable.find('P') != std::string_view::npos;
  return gas;
}

// States that round at a half, at the bars' ends, off the bars' grid and with every digit a
// double holds, recorded by hand and on tour steps.
StateTable RecordedStates() {
  StateTable table;
  const double offGridMoles = 2.447 * 0.75 / (kGasConstant * 298);
  const double manyDigitsPressure = 0.0125 * kGasConstant * 400 / 0.665;
  table.Record(0, 0, State(0.5, 0.1, 298, 0.1 * kGasConstant * 298 / 0.5, "nP"));
  table.Record(1.5, 0, State(0.665, 0.0125, 400, manyDigitsPressure, "nP"));
  table.Record(12.25, 3, State(0.75, offGridMoles, 298, 2.447, "VT"));
  table.Record(3599.996, 6, State(2.0, 0.2, 200, 15.0, "TP"));
  table.Record(40, 1, State(1.005, 0.0005, 200, 1.0 / 3.0, "VP"));
  return table;
}

// A value text without its padding and its unit: the number the lab shows.
std::string Number(std::string text, std::string_view unit = "") {
  if (!unit.empty() && text.ends_with(unit)) text.resize(text.size() - unit.size());
  const auto first = text.find_first_not_of(' ');
  const auto last = text.find_last_not_of(' ');
  return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
}

double ReadBack(const std::string& text) {
  std::size_t used = 0;
  const double value = std::stod(text, &used);
  EXPECT_EQ(used, text.size()) << text;
  return value;
}

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t at; (at = text.find(separator, start)) != std::string::npos; start = at + 1) {
    parts.push_back(text.substr(start, at - start));
  }
  parts.push_back(text.substr(start));
  return parts;
}

// The records tests/data/read_csv.py reads from `csv`, one field list each.
std::vector<std::vector<std::string>> ReadWithPython(const std::string& csv) {
  const std::string path =
      ::testing::TempDir() + "molvap-table-text-" + std::to_string(getpid()) + ".csv";
  std::ofstream(path, std::ios::binary) << csv;
  const std::string command =
      "python3 '" MOLVAP_SOURCE_DIR "/tests/data/read_csv.py' '" + path + "' 2>&1";
  std::string output;
  FILE* pipe = popen(command.c_str(), "r");
  EXPECT_NE(pipe, nullptr) << command;
  if (!pipe) return {};
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
    output.append(buffer, n);
  const int status = pclose(pipe);
  std::remove(path.c_str());
  EXPECT_EQ(status, 0) << output;
  std::vector<std::vector<std::string>> records;
  std::vector<std::string> lines = Split(output, '\n');
  EXPECT_EQ(lines.back(), "") << "the reader's output does not end its last record";
  lines.pop_back();
  for (const std::string& line : lines) records.push_back(Split(line, '\t'));
  return records;
}

TEST_F(TableText, ARealCsvReaderGetsEveryValueBackAsTheLabShowsItAndInFull) {
  const StateTable table = RecordedStates();
  const auto records = ReadWithPython(CsvText(table.Rows()));
  ASSERT_EQ(records.size(), table.Rows().size() + 1);
  EXPECT_EQ(records[0], (std::vector<std::string>{"Row", "Time (s)", "Mode", "V (L)", "V full (L)",
                                                  "n (mol)", "n full (mol)", "T (K)", "T full (K)",
                                                  "P (atm)", "P full (atm)", "Variable"}));
  const std::string modes[] = {"manual", "manual", "step 3", "step 6", "step 1"};
  const std::string variables[] = {"n, P", "n, P", "V, T", "T, P", "V, P"};
  const std::string times[] = {"0.00", "1.50", "12.25", "3600.00", "40.00"};
  for (std::size_t i = 0; i < table.Rows().size(); ++i) {
    const StateRow& row = table.Rows()[i];
    const GasState& gas = row.gas;
    const std::vector<std::string>& r = records[i + 1];
    SCOPED_TRACE("row " + std::to_string(row.number));
    ASSERT_EQ(r.size(), 12u);
    EXPECT_EQ(r[0], std::to_string(i + 1));
    EXPECT_EQ(r[1], times[i]);
    EXPECT_EQ(r[2], modes[i]);
    EXPECT_EQ(r[3], Number(VolumeValueText(gas.volume)));
    EXPECT_EQ(ReadBack(r[4]), gas.volume);
    EXPECT_EQ(r[5], Number(MolesValueText(gas.moles)));
    EXPECT_EQ(ReadBack(r[6]), gas.moles);
    EXPECT_EQ(r[7], Number(TemperatureValueText(gas.temperature), " K"));
    EXPECT_EQ(r[8], r[7]);
    EXPECT_EQ(r[9], Number(PressureValueText(gas.pressure), " atm"));
    EXPECT_EQ(ReadBack(r[10]), gas.pressure);
    EXPECT_EQ(r[11], variables[i]);
  }
}

TEST_F(TableText, CsvHasAByteOrderMarkCrlfLineEndsAndQuotesWhereItMust) {
  const StateTable table = RecordedStates();
  const std::string csv = CsvText(table.Rows());
  ASSERT_TRUE(csv.starts_with("\xEF\xBB\xBF")) << csv.substr(0, 8);
  EXPECT_FALSE(csv.substr(3).starts_with("\xEF\xBB\xBF"));
  ASSERT_TRUE(csv.ends_with("\r\n"));
  std::size_t lines = 0;
  for (std::size_t at = csv.find('\n'); at != std::string::npos; at = csv.find('\n', at + 1)) {
    ASSERT_GT(at, 0u);
    EXPECT_EQ(csv[at - 1], '\r') << "a line ended by a bare LF at byte " << at;
    ++lines;
  }
  EXPECT_EQ(lines, table.Rows().size() + 1);
  EXPECT_NE(csv.find("\r\n1,0.00,manual,0.50,0.5,0.100,0.1,298,298,"), std::string::npos) << csv;
  EXPECT_NE(csv.find(",\"n, P\"\r\n"), std::string::npos) << csv;
  EXPECT_NE(csv.find(",\"V, T\"\r\n"), std::string::npos) << csv;
}

TEST(CsvField, QuotesOnlyWhatACommaQuoteOrLineBreakWouldSplit) {
  const struct {
    std::string_view text, field;
  } cases[] = {
      {"", ""},
      {"manual", "manual"},
      {"Time (s)", "Time (s)"},
      {"n, P", "\"n, P\""},
      {"say \"hi\"", "\"say \"\"hi\"\"\""},
      {"\"", "\"\"\"\""},
      {"two\nlines", "\"two\nlines\""},
      {"ends\r", "\"ends\r\""},
      {"a\tb", "a\tb"},
  };
  for (const auto& c : cases) EXPECT_EQ(CsvField(c.text), c.field) << c.text;
}

TEST_F(TableText, ClipboardTextWritesNumbersAsTheLanguageDoesAndTheCsvDoesNot) {
  StateTable table;
  table.Record(2.5, 0, State(0.5, 0.125, 298, 6.1079, "nP"));
  table.Record(3, 2, State(1.25, 0.1, 300, 2.0, "VT"));

  const std::string english = TabSeparatedText(table.Rows());
  EXPECT_NE(english.find("\t0.50\t"), std::string::npos) << english;
  EXPECT_EQ(english.find(','), english.find(", ")) << english;

  ASSERT_TRUE(resources::UseCompiledLanguage("de"));
  ASSERT_EQ(platform::DecimalSeparator(), ",");
  const std::string german = TabSeparatedText(table.Rows());
  EXPECT_NE(german.find("\t0,50\t"), std::string::npos) << german;
  EXPECT_EQ(german.find("0.50"), std::string::npos) << german;
  EXPECT_EQ(TableCells(table.Rows()[0])[1], "2,50");
  EXPECT_EQ(TableCells(table.Rows()[0])[3], "0,50");
  EXPECT_EQ(TableCells(table.Rows()[0])[4], "0,125");
  EXPECT_EQ(TableCells(table.Rows()[0])[6], "6,108");
  // The same cells the window shows, joined by tabs, under the same headers.
  const std::vector<std::string> lines = Split(german, '\n');
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines.back(), "");
  const auto joined = [](const std::vector<std::string>& cells) {
    std::string line;
    for (const std::string& cell : cells) line += (line.empty() ? "" : "\t") + cell;
    return line;
  };
  // The headers on one line each, as a header the window shows on two lines ("Variable
  // Größen") is one cell of the clipboard's text and one field of the file.
  std::vector<std::string> headers = TableHeaders();
  EXPECT_NE(std::find(headers.begin(), headers.end(), "Variable\nGrößen"), headers.end());
  for (std::string& header : headers) std::replace(header.begin(), header.end(), '\n', ' ');
  EXPECT_EQ(lines[0], joined(headers));
  EXPECT_EQ(lines[1], joined(TableCells(table.Rows()[0])));
  EXPECT_EQ(lines[2], joined(TableCells(table.Rows()[1])));
  for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(Split(lines[i], '\t').size(), 8u) << lines[i];
  // A file is read the same in every language: "." whatever the user's language.
  const std::string csv = CsvText(table.Rows());
  EXPECT_NE(csv.find(",0.50,0.5,0.125,0.125,298,298,6.108,6.1079,"), std::string::npos) << csv;
  EXPECT_EQ(csv.find("0,5"), std::string::npos) << csv;
  EXPECT_NE(csv.find(",Variable Größen\r\n"), std::string::npos) << csv;

  platform::UseEnglish();
  EXPECT_EQ(TabSeparatedText(table.Rows()), english);
}

TEST_F(TableText, WindowShowsEightCellsUnderEightHeadersInTheLabsRounding) {
  StateTable table;
  table.Record(0.125, 0, State(0.665, 0.0125, 400, 0.0125 * kGasConstant * 400 / 0.665, "VT"));
  table.Record(7, 5, State(2.0, 0.2, 200, 15.0, "TP"));
  const std::vector<std::string> headers = TableHeaders();
  EXPECT_EQ(headers, (std::vector<std::string>{"Row", "Time (s)", "Mode", "V (L)", "n (mol)",
                                               "T (K)", "P (atm)", "Variable"}));
  for (const StateRow& row : table.Rows()) {
    const std::vector<std::string> cells = TableCells(row);
    ASSERT_EQ(cells.size(), headers.size());
    EXPECT_EQ(cells[0], std::to_string(row.number));
    EXPECT_EQ(cells[3], Number(VolumeValueText(row.gas.volume)));
    EXPECT_EQ(cells[4], Number(MolesValueText(row.gas.moles)));
    EXPECT_EQ(cells[5], Number(TemperatureValueText(row.gas.temperature), " K"));
    EXPECT_EQ(cells[6], Number(PressureValueText(row.gas.pressure), " atm"));
  }
  EXPECT_EQ(TableCells(table.Rows()[0])[2], "manual");
  EXPECT_EQ(TableCells(table.Rows()[0])[7], "V, T");
  EXPECT_EQ(TableCells(table.Rows()[1])[2], "step 5");
  EXPECT_EQ(TableCells(table.Rows()[1])[7], "T, P");
}

}  // namespace

namespace {

// With kPa and Celsius chosen, the CSV names the units in its header and holds the pressure
// in kPa and the temperature in degrees Celsius beside the kelvin, as the lab shows them
// and in full; the state itself is what was recorded.
TEST_F(TableText, ACsvInKilopascalsAndCelsiusReadsBackInThoseUnits) {
  const StateTable table = RecordedStates();
  const Units units{PressureUnit::KPa, true};
  const auto records = ReadWithPython(CsvText(table.Rows(), units));
  ASSERT_EQ(records.size(), table.Rows().size() + 1);
  EXPECT_EQ(records[0],
            (std::vector<std::string>{"Row", "Time (s)", "Mode", "V (L)", "V full (L)", "n (mol)",
                                      "n full (mol)", "T (K)", "T full (K)", "T (°C)",
                                      "T full (°C)", "P (kPa)", "P full (kPa)", "Variable"}));
  for (std::size_t i = 0; i < table.Rows().size(); ++i) {
    const GasState& gas = table.Rows()[i].gas;
    const std::vector<std::string>& r = records[i + 1];
    SCOPED_TRACE("row " + std::to_string(i + 1));
    ASSERT_EQ(r.size(), 14u);
    EXPECT_EQ(r[9], std::to_string(gas.temperature - 273));
    EXPECT_NEAR(ReadBack(r[10]), gas.temperature - 273.15, 1e-9);
    EXPECT_EQ(r[11], Number(PressureValueText(gas.pressure, units), " kPa"));
    EXPECT_DOUBLE_EQ(ReadBack(r[12]), gas.pressure * 101.325);
  }
  // 15 atm at the bar's end: 1519.875 kPa shows as 1519.9.
  EXPECT_EQ(records[4][11], "1519.9");
  // The window and the clipboard get the same columns, the Celsius after the kelvin.
  EXPECT_EQ(TableHeaders(units)[6], "T (°C)");
  EXPECT_EQ(TableHeaders(units)[7], "P (kPa)");
  EXPECT_EQ(TableCells(table.Rows()[0], units).size(), 9u);
  EXPECT_EQ(TableCells(table.Rows()[3], units)[7], "1519.9");
}

TEST_F(TableText, ValueTextsInOtherUnitsFollowTheLanguage) {
  const struct {
    const char* language;
    Units units;
    int temperature;
    double pressure;
    const char* temperatureText;
    const char* pressureText;
  } cases[] = {
      {"en", {PressureUnit::KPa, true}, 298, 4.893, "298 K (25 °C)", " 495.8 kPa"},
      {"en", {PressureUnit::Bar, false}, 200, 15.0, "200 K", "15.199 bar"},
      {"en", {PressureUnit::MmHg, true}, 200, 1.0, "200 K (-73 °C)", "   760 mmHg"},
      {"de", {PressureUnit::KPa, true}, 298, 4.893, "298 K (25 °C)", " 495,8 kPa"},
      {"de", {PressureUnit::Bar, false}, 400, 0.5, "400 K", " 0,507 bar"},
      // The defaults write what the lab always wrote.
      {"de", {}, 298, 4.893, "298 K", " 4,893 atm"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.language) + " " + c.pressureText);
    if (std::string_view(c.language) == "en") {
      platform::UseEnglish();
    } else {
      ASSERT_TRUE(resources::UseCompiledLanguage(c.language));
    }
    EXPECT_EQ(TemperatureValueText(c.temperature, c.units), c.temperatureText);
    EXPECT_EQ(PressureValueText(c.pressure, c.units), c.pressureText);
    // The pressure bar's own move writes another unit as fully as any other move does.
    if (c.units.pressure != PressureUnit::Atm) {
      EXPECT_EQ(PressureBarValueText(c.pressure, c.units), c.pressureText);
    }
  }
}

}  // namespace
