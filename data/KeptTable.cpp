#include "data/KeptTable.h"

#include <bit>
#include <charconv>
#include <cstdint>
#include <limits>

namespace {

constexpr std::string_view kHeadTag = "molvap-table 1";

void AppendHex(std::string& out, std::uint64_t value) {
  char text[20];
  const auto result = std::to_chars(text, text + sizeof text, value, 16);
  out.append(text, result.ptr);
}

void AppendInt(std::string& out, int value) {
  char text[16];
  const auto result = std::to_chars(text, text + sizeof text, value);
  out.append(text, result.ptr);
}

void AppendDouble(std::string& out, double value) {
  AppendHex(out, std::bit_cast<std::uint64_t>(value));
}

// Reads space-separated fields off the front of a line, refusing anything but the exact
// form written above.
class Fields {
 public:
  explicit Fields(std::string_view text) : text_(text) {}

  std::optional<int> Int() {
    const std::string_view field = Next();
    int value = 0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    if (field.empty() || error != std::errc() || end != field.data() + field.size())
      return std::nullopt;
    return value;
  }
  std::optional<double> Double() {
    const std::string_view field = Next();
    std::uint64_t bits = 0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), bits, 16);
    if (field.empty() || error != std::errc() || end != field.data() + field.size())
      return std::nullopt;
    const double value = std::bit_cast<double>(bits);
    // A NaN or an infinity is no time and no quantity the lab could have recorded.
    if (!(value >= -std::numeric_limits<double>::max() &&
          value <= std::numeric_limits<double>::max()))
      return std::nullopt;
    return value;
  }
  bool AtEnd() const { return text_.empty(); }

 private:
  std::string_view Next() {
    const std::size_t space = text_.find(' ');
    const std::string_view field = text_.substr(0, space);
    text_ = space == std::string_view::npos ? std::string_view() : text_.substr(space + 1);
    return field;
  }
  std::string_view text_;
};

// The four variable flags as one number, bit 0 the volume, then moles, temperature, pressure.
int FlagBits(const GasState& gas) {
  return (gas.volumeVariable ? 1 : 0) | (gas.molesVariable ? 2 : 0) |
         (gas.temperatureVariable ? 4 : 0) | (gas.pressureVariable ? 8 : 0);
}

std::optional<StateRow> ReadRow(std::string_view line) {
  Fields fields(line);
  const auto number = fields.Int();
  const auto step = fields.Int();
  const auto seconds = fields.Double();
  const auto volume = fields.Double();
  const auto moles = fields.Double();
  const auto temperature = fields.Int();
  const auto pressure = fields.Double();
  const auto flags = fields.Int();
  if (!number || !step || !seconds || !volume || !moles || !temperature || !pressure || !flags ||
      !fields.AtEnd())
    return std::nullopt;
  if (*temperature < std::numeric_limits<std::int16_t>::min() ||
      *temperature > std::numeric_limits<std::int16_t>::max() || *flags < 0 || *flags > 15)
    return std::nullopt;
  StateRow row;
  row.number = *number;
  row.step = *step;
  row.seconds = *seconds;
  row.gas.volume = *volume;
  row.gas.moles = *moles;
  row.gas.temperature = static_cast<std::int16_t>(*temperature);
  row.gas.pressure = *pressure;
  row.gas.volumeVariable = (*flags & 1) != 0;
  row.gas.molesVariable = (*flags & 2) != 0;
  row.gas.temperatureVariable = (*flags & 4) != 0;
  row.gas.pressureVariable = (*flags & 8) != 0;
  return row;
}

}  // namespace

std::string KeptHeadKey() {
  return "molvap.table";
}

std::string KeptBlockKey(int block) {
  std::string key = "molvap.table.";
  AppendInt(key, block);
  return key;
}

std::string KeptHeadText(const KeptTableHead& head) {
  std::string text(kHeadTag);
  text += '\n';
  AppendInt(text, head.rows);
  text += ' ';
  AppendInt(text, head.nextNumber);
  text += ' ';
  AppendInt(text, head.unsaved ? 1 : 0);
  text += ' ';
  AppendDouble(text, head.wallAtStart);
  return text;
}

std::optional<KeptTableHead> ReadKeptHead(std::string_view text) {
  if (!text.starts_with(kHeadTag) || text.size() <= kHeadTag.size() ||
      text[kHeadTag.size()] != '\n')
    return std::nullopt;
  Fields fields(text.substr(kHeadTag.size() + 1));
  const auto rows = fields.Int();
  const auto nextNumber = fields.Int();
  const auto unsaved = fields.Int();
  const auto wallAtStart = fields.Double();
  if (!rows || !nextNumber || !unsaved || !wallAtStart || !fields.AtEnd()) return std::nullopt;
  if (*rows < 0 || *rows > StateTable::kCapacity || *nextNumber < 1 ||
      (*unsaved != 0 && *unsaved != 1))
    return std::nullopt;
  return KeptTableHead{*rows, *nextNumber, *unsaved == 1, *wallAtStart};
}

std::string KeptBlockText(std::span<const StateRow> rows, int block) {
  std::string text;
  const std::size_t first = static_cast<std::size_t>(block) * kKeptBlockRows;
  for (std::size_t i = first; i < rows.size() && i < first + kKeptBlockRows; ++i) {
    const StateRow& row = rows[i];
    AppendInt(text, row.number);
    text += ' ';
    AppendInt(text, row.step);
    text += ' ';
    AppendDouble(text, row.seconds);
    text += ' ';
    AppendDouble(text, row.gas.volume);
    text += ' ';
    AppendDouble(text, row.gas.moles);
    text += ' ';
    AppendInt(text, row.gas.temperature);
    text += ' ';
    AppendDouble(text, row.gas.pressure);
    text += ' ';
    AppendInt(text, FlagBits(row.gas));
    text += '\n';
  }
  return text;
}

std::optional<std::vector<StateRow>> ReadKeptBlock(std::string_view text) {
  std::vector<StateRow> rows;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    if (end == std::string_view::npos) return std::nullopt;
    const auto row = ReadRow(text.substr(0, end));
    if (!row || rows.size() >= kKeptBlockRows) return std::nullopt;
    rows.push_back(*row);
    text.remove_prefix(end + 1);
  }
  return rows;
}
